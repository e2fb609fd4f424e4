// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QList>
#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

class QKeyEvent;
class QScreen;
class QWidget;

namespace torvella::forms {

// Fits a top-level window to its screen: it opens at the largest uniform scale at which the
// whole window, frame included, fits the available area, centred there; it stays whole when
// the screen or its available area changes; and it goes full screen at the player's keys.
//
// The frame that the window manager adds is known only once the window is on screen, so the
// first fit uses the frame of the last framed window and is made again when the frame shows
// up. The window tells its fit of its own events (the calls below named for them).
class ScreenFit : public QObject {
    Q_OBJECT

  public:
    // design: the window's client area at scale 1, in pixels. screenDesign: a window whose
    // scale this one shares, in pixels (the design itself for a window of its own).
    ScreenFit(QWidget& window, QSizeF design, QSizeF screenDesign);

    // The largest client size in whole pixels at which a window with this frame fits the
    // available area, and at which a window of screenDesign would fit as well; never less
    // than one pixel. The design keeps its proportions below a menu bar of barHeight pixels,
    // which does not scale.
    static QSize Fitted(QSizeF design, QSizeF screenDesign, QRect available, QMargins frame,
                        int barHeight = 0);
    // Where a framed window's frame goes to lie inside the available area: as near as it
    // can to where it is, and at the area's top left edges when it is larger than the area.
    static QPoint KeptInside(QRect frame, QRect available);

    // The fitted client size on the window's screen now.
    QSize FittedSize() const;
    // The height of the menu bar above the design, 0 when there is none on show.
    void SetBarHeight(int pixels) { barHeight_ = pixels; }
    void CentreOnScreen();
    // Sizes the window to the largest scale that fits its screen and centres it there.
    void FitToScreen();

    // The window is about to be shown (before the window system has it, on the first show).
    void BeforeShow();
    // The window has been shown, moved or resized.
    void Shown();
    void MovedOrResized();
    // The application's keys for full screen: toggle switches it on and off, leave only
    // leaves it. None at first.
    void SetKeys(QList<QKeySequence> toggle, QList<QKeySequence> leave);
    // True when the key was one of those and did its work.
    bool HandleKey(const QKeyEvent& event);

  private:
    QScreen* Display() const;
    QMargins FrameMargins() const;
    void LearnFrame();
    void WatchScreen(QScreen* display);
    // After a change of screen or of its available area: smaller if the window no longer
    // fits, and moved inside that area.
    void KeepWhole();
    void ToggleFullScreen();

    QWidget& window_;
    QSizeF design_;
    QSizeF screenDesign_;
    QList<QKeySequence> toggleKeys_;
    QList<QKeySequence> leaveKeys_;
    int barHeight_ = 0;
    bool fitted_ = false;
    bool awaitingFrame_ = false;
    QMetaObject::Connection availableWatch_;
    static QMargins lastFrame_;
};

}  // namespace torvella::forms
