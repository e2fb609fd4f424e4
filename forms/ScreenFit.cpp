// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/ScreenFit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "forms/KeyMatch.h"

namespace torvella::forms {

QMargins ScreenFit::lastFrame_;

ScreenFit::ScreenFit(QWidget& window, QSizeF design, QSizeF screenDesign)
    : window_(window), design_(design), screenDesign_(screenDesign) {}

QSize ScreenFit::Fitted(QSizeF design, QSizeF screenDesign, QRect available, QMargins frame,
                        int barHeight) {
    const QSizeF room = available.marginsRemoved(frame).size() - QSizeF(0, barHeight);
    const double scale =
        std::min({room.width() / design.width(), room.height() / design.height(),
                  room.width() / screenDesign.width(), room.height() / screenDesign.height()});
    // Whole pixels, rounded down: a window one pixel too large would lose its frame's edge.
    return {std::max(1, static_cast<int>(std::floor(design.width() * scale + 1e-9))),
            std::max(1, static_cast<int>(std::floor(design.height() * scale + 1e-9))) + barHeight};
}

QPoint ScreenFit::KeptInside(QRect frame, QRect available) {
    const int left = std::clamp(frame.left(), available.left(),
                                std::max(available.left(), available.right() - frame.width() + 1));
    const int top = std::clamp(frame.top(), available.top(),
                               std::max(available.top(), available.bottom() - frame.height() + 1));
    return {left, top};
}

QSize ScreenFit::FittedSize() const {
    const QScreen* display = Display();
    if (display == nullptr) {
        return design_.toSize() + QSize(0, barHeight_);
    }
    return Fitted(design_, screenDesign_, display->availableGeometry(), FrameMargins(), barHeight_);
}

void ScreenFit::CentreOnScreen() {
    const QScreen* display = Display();
    if (display == nullptr) {
        return;
    }
    const QMargins margins = FrameMargins();
    QRect frame(window_.pos(), window_.size().grownBy(margins));
    frame.moveCenter(display->availableGeometry().center());
    window_.move(frame.topLeft());
}

void ScreenFit::FitToScreen() {
    if (window_.isMaximized() || window_.isFullScreen()) {
        return;
    }
    window_.resize(FittedSize());
    CentreOnScreen();
}

// The first fit comes before the window system has the window: a window placed before
// it exists is placed by its frame from the start, which every window manager honours.
void ScreenFit::BeforeShow() {
    if (!fitted_) {
        fitted_ = true;
        awaitingFrame_ = true;
        FitToScreen();
    }
}

void ScreenFit::Shown() {
    WatchScreen(Display());
    if (window_.windowHandle() != nullptr) {
        connect(window_.windowHandle(), &QWindow::screenChanged, this, &ScreenFit::WatchScreen,
                Qt::UniqueConnection);
    }
    LearnFrame();
}

void ScreenFit::MovedOrResized() {
    LearnFrame();
}

void ScreenFit::SetKeys(QList<QKeySequence> toggle, QList<QKeySequence> leave) {
    toggleKeys_ = std::move(toggle);
    leaveKeys_ = std::move(leave);
}

// Before the window's other keys, so that full screen comes and goes in any state of the
// game, a paused one included.
bool ScreenFit::HandleKey(const QKeyEvent& event) {
    if (KeyMatch::Any(toggleKeys_, event)) {
        ToggleFullScreen();
        return true;
    }
    if (KeyMatch::Any(leaveKeys_, event) && window_.isFullScreen()) {
        ToggleFullScreen();
        return true;
    }
    return false;
}

QScreen* ScreenFit::Display() const {
    return window_.screen() != nullptr ? window_.screen() : QGuiApplication::primaryScreen();
}

QMargins ScreenFit::FrameMargins() const {
    if (!window_.isVisible()) {
        return lastFrame_;
    }
    const QRect frame = window_.frameGeometry();
    const QRect client = window_.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    return margins.isNull() && awaitingFrame_ ? lastFrame_ : margins;
}

// The window manager frames the window once it is on screen; the first fit could only
// guess that frame, so it is made again when the frame is known.
void ScreenFit::LearnFrame() {
    if (!awaitingFrame_ || !window_.isVisible()) {
        return;
    }
    if (window_.frameGeometry() == window_.geometry()) {
        return;
    }
    awaitingFrame_ = false;
    const QMargins learnt = FrameMargins();
    // A fit made with the right frame stands: moving a framed window again is best
    // avoided, as some window managers (openbox) then place it a frame's width off.
    if (learnt != lastFrame_) {
        lastFrame_ = learnt;
        FitToScreen();
    }
}

void ScreenFit::WatchScreen(QScreen* display) {
    disconnect(availableWatch_);
    if (display != nullptr) {
        availableWatch_ =
            connect(display, &QScreen::availableGeometryChanged, this, &ScreenFit::KeepWhole);
    }
    KeepWhole();
}

void ScreenFit::KeepWhole() {
    const QScreen* display = Display();
    if (!fitted_ || display == nullptr || window_.isMaximized() || window_.isFullScreen()) {
        return;
    }
    const QSize fitted = FittedSize();
    if (window_.width() > fitted.width() || window_.height() > fitted.height()) {
        window_.resize(fitted);
    }
    const QRect frame(window_.pos(), window_.size().grownBy(FrameMargins()));
    const QPoint kept = KeptInside(frame, display->availableGeometry());
    if (kept != frame.topLeft()) {
        window_.move(kept);
    }
}

void ScreenFit::ToggleFullScreen() {
    if (window_.isFullScreen()) {
        window_.showNormal();
    } else {
        window_.showFullScreen();
    }
}

}  // namespace torvella::forms
