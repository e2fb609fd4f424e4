// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Stage.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <array>
#include <utility>

#include "forms/Appearance.h"
#include "forms/Colour.h"
#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/Runtime.h"
#include "forms/StageAccessible.h"
#include "forms/Twips.h"

namespace torvella::forms {

// design_ and forms_ are declared before fit_, focus_ and overlay_, so they are built when those
// take them. fit_ gets both sizes in design pixels, and an empty screenTwips falls back to the
// design.
Stage::Stage(Runtime& runtime, QSize designTwips, QRgb letterbox, QSize screenTwips)
    : runtime_(runtime),
      design_(designTwips),
      letterbox_(Colour::ToQColor(letterbox)),
      fit_(*this, design_ / Twips::kPerPixel,
           QSizeF(screenTwips.isEmpty() ? designTwips : screenTwips) / Twips::kPerPixel),
      focus_(*this, runtime, runtime.FocusRings(), runtime.Look(), forms_),
      overlay_(design_, font(), runtime.Look()) {
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(fit_.FittedSize());
    // Installed once per process, however many stages are built.
    StageAccessible::InstallFactory();
    // The stage owns the connection: with the stage it goes.
    connect(&runtime.Look(), &Appearance::Changed, this, [this] { RepaintPixels(rect()); });
}

Stage::~Stage() = default;

// The smaller of the two axis ratios, so the whole design fits: a 400 by 300 pixel design in a
// 1000 by 600 area gives 2.5 across and 2 down, so the scale is 2.
double Stage::Scale() const {
    const QRect area = DesignArea();
    const double across = area.width() / (design_.width() / Twips::kPerPixel);
    const double down = area.height() / (design_.height() / Twips::kPerPixel);
    return std::min(across, down);
}

// Twips become design pixels (divided by kPerPixel), then window pixels (times the scale), then
// shift by the letterbox offset; ToTwips undoes each step in reverse.
QPointF Stage::ToPixels(QPointF twips) const {
    return Offset() + twips * (Scale() / Twips::kPerPixel);
}

QRectF Stage::ToPixels(QRectF twips) const {
    return {ToPixels(twips.topLeft()), ToPixels(twips.bottomRight())};
}

QPointF Stage::ToTwips(QPointF pixels) const {
    return (pixels - Offset()) * (Twips::kPerPixel / Scale());
}

void Stage::RepaintTwips(QRectF twips) {
    // One pixel more on each side covers antialiased edges and rounding.
    RepaintPixels(ToPixels(twips).toAlignedRect().adjusted(-1, -1, 1, 1));
}

// Every repaint is noted with the runtime and added to pending_, which paintEvent clears, so
// PendingRepaint reports only what is still due.
void Stage::RepaintPixels(QRect pixels) {
    runtime_.NoteRepaint();
    pending_ += pixels;
    update(pixels);
}

void Stage::RepaintFocusRingOf(const Control& control) {
    focus_.RepaintRingOf(control);
}

bool Stage::TakesHeldClick() {
    if (!overlay_.Veiled()) {
        return false;
    }
    overlay_.Lift();
    return true;
}

void Stage::SetVeil(const QString& caption, std::function<void()> lift) {
    // Compared before the overlay takes the new caption; the same caption only swaps the lift
    // action, with no repaint or announcement.
    const bool changed = caption != overlay_.Caption();
    overlay_.SetVeil(caption, std::move(lift));
    if (changed) {
        // A release after the veil changes must not click the control pressed before it.
        pressed_ = nullptr;
        RepaintPixels(rect());
        NotifyAccessibleName();
    }
}

void Stage::SetCornerText(const QString& text) {
    if (text == overlay_.CornerText()) {
        return;
    }
    // The old corner is kept so both it and the new one repaint, and shorter or removed text
    // leaves nothing behind; an empty rectangle is skipped.
    const QRectF before = overlay_.CornerTwips();
    overlay_.SetCornerText(text);
    for (const QRectF& corner : {before, overlay_.CornerTwips()}) {
        if (!corner.isEmpty()) {
            RepaintTwips(corner);
        }
    }
}

void Stage::SetKeyHandler(std::function<bool(const QKeyEvent&)> handler) {
    keyHandler_ = std::move(handler);
}

void Stage::SetLeftHook(std::function<void()> left) {
    left_ = std::move(left);
}

void Stage::NotifyAccessibleName() {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QRect Stage::ScreenRect(QRectF stageTwips) const {
    const QRect pixels = ToPixels(stageTwips).toAlignedRect();
    return {mapToGlobal(pixels.topLeft()), pixels.size()};
}

std::vector<Control*> Stage::AccessibleControls() const {
    std::vector<Control*> controls = focus_.ReadingOrder();
    std::erase_if(controls, [](const Control* control) {
        return control->AccessibleRole() == QAccessible::NoRole;
    });
    return controls;
}

void Stage::Attach(Form& form) {
    forms_.push_back(&form);
}

void Stage::Detach(Form& form) {
    std::erase(forms_, &form);
    // A held press on the leaving form's control is dropped, so its release reaches no control of
    // a gone form.
    if (pressed_ != nullptr && &pressed_->OwnerForm() == &form) {
        pressed_ = nullptr;
    }
    focus_.Forget(form);
}

void Stage::Raise(Form& form) {
    std::erase(forms_, &form);
    forms_.push_back(&form);
}

void Stage::ShowWindow() {
    // The guard keeps show(), and with it fit_.BeforeShow, from running again on a window already
    // on screen.
    if (!isVisible()) {
        show();
    }
}

void Stage::HideWindowIfEmpty() {
    const bool anyShown =
        std::any_of(forms_.begin(), forms_.end(), [](const Form* form) { return form->Visible(); });
    if (!anyShown) {
        hide();
    }
}

void Stage::paintEvent(QPaintEvent* event) {
    pending_ = QRegion();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // Letterbox under all, then forms, then the focus ring in widget pixels, then the overlay in
    // stage twips on top.
    painter.fillRect(rect(), letterbox_);
    PaintForms(painter, event->rect());
    focus_.PaintRing(painter);
    const double twipsToPixels = Scale() / Twips::kPerPixel;
    painter.translate(Offset());
    painter.scale(twipsToPixels, twipsToPixels);
    overlay_.Paint(painter);
    // std::exchange empties afterFirstFrame_, so the work runs once, from the first paint after it
    // was set.
    if (afterFirstFrame_) {
        // Queued, so that the frame is flushed to the screen before the work begins.
        QTimer::singleShot(0, this, std::exchange(afterFirstFrame_, {}));
    }
}

void Stage::AfterFirstFrame(std::function<void()> work) {
    afterFirstFrame_ = std::move(work);
}

void Stage::PaintForms(QPainter& painter, const QRect& dirty) const {
    const double twipsToPixels = Scale() / Twips::kPerPixel;
    // Bottom-most first, so later forms paint over those below; hidden forms and those missing the
    // dirty rectangle are skipped.
    for (const Form* form : forms_) {
        const QRectF area = form->ClientTwips();
        if (!form->Visible() || !ToPixels(area).intersects(dirty)) {
            continue;
        }
        // Each form paints in its own twips: offset, scale, then its client origin; save and
        // restore stop transforms piling up.
        painter.save();
        painter.translate(Offset());
        painter.scale(twipsToPixels, twipsToPixels);
        painter.translate(area.topLeft());
        form->Paint(painter);
        painter.restore();
    }
}

// Only the primary button clicks: the others do nothing anywhere but hide the focus ring,
// as any press does.
void Stage::mousePressEvent(QMouseEvent* event) {
    focus_.MousePressed();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A press under the veil only lifts it and leaves no control pressed.
    if (overlay_.Veiled()) {
        pressed_ = nullptr;
        overlay_.Lift();
        return;
    }
    const QPointF twips = ToTwips(event->position());
    Form* form = FormAt(twips);
    // Cleared before the lookups, so a press on bare form or off every form leaves nothing for the
    // release to click.
    pressed_ = nullptr;
    if (form == nullptr) {
        return;
    }
    if (runtime_.ActiveForm() != form) {
        runtime_.Activate(*form);
        // Form_Activate may have hidden the form or ended the program.
        if (!form->Visible() || runtime_.Ended()) {
            return;
        }
    }
    Control* control = ControlAt(*form, twips);
    if (control == nullptr || !control->Responds()) {
        return;
    }
    pressed_ = control;
    if (control->TakesFocus() && control != focus_.Focused()) {
        focus_.SetFocusTo(control);
    }
    // A press at stage twips (1500, 900) on a form at (1000, 500) reaches a control at (200, 100)
    // as (300, 300).
    const QPointF inForm = twips - form->ClientTwips().topLeft();
    control->Press(inForm - control->RectInForm().topLeft());
}

void Stage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Taken and cleared first, so each press clicks at most once, whatever happens below.
    Control* pressed = pressed_;
    pressed_ = nullptr;
    if (pressed == nullptr || !pressed->ClicksOnRelease() || overlay_.Veiled()) {
        return;
    }
    const QPointF twips = ToTwips(event->position());
    Form* form = FormAt(twips);
    // The click needs the release over the same control, still responding and with a Click
    // handler; sliding off before release cancels it.
    if (form == nullptr || ControlAt(*form, twips) != pressed || !pressed->Responds() ||
        !pressed->Click) {
        return;
    }
    runtime_.DispatchClick(pressed->Click);
}

void Stage::mouseMoveEvent(QMouseEvent* event) {
    // Over bare form the form hears the move; over a control only one that responds and has a
    // MouseMove handler does.
    const QPointF twips = ToTwips(event->position());
    Form* form = FormAt(twips);
    if (form == nullptr || overlay_.Veiled()) {
        return;
    }
    Control* control = ControlAt(*form, twips);
    if (control == nullptr) {
        runtime_.Dispatch([form] { form->Form_MouseMove(); });
    } else if (control->Responds() && control->MouseMove) {
        runtime_.Dispatch(control->MouseMove);
    }
}

// Under the veil the next key only lifts it: the key comes to the stage before any action of
// the window could take it as its shortcut. The window's full-screen keys work there still.
bool Stage::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && overlay_.Veiled()) {
        // Accepting the override makes Qt deliver the key as a key press to keyPressEvent instead
        // of firing a shortcut.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void Stage::keyPressEvent(QKeyEvent* event) {
    // The first handler that takes the key ends the chain; the full-screen keys come first, so
    // they still work under the veil.
    if (fit_.HandleKey(*event) || HandleVeiledKey(*event) || (keyHandler_ && keyHandler_(*event)) ||
        HandleShortcut(*event) || focus_.HandleKey(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Qt hands Tab and Shift+Tab here: they move through the painted controls.
bool Stage::focusNextPrevChild(bool next) {
    if (overlay_.Veiled()) {
        overlay_.Lift();
        return true;
    }
    // Returning true tells Qt the move is made, so it does not pass keyboard focus on to another
    // widget.
    focus_.Move(next);
    return true;
}

void Stage::closeEvent(QCloseEvent* event) {
    runtime_.End();
    event->accept();
}

void Stage::setVisible(bool visible) {
    if (visible) {
        // The fit is prepared before QWidget::setVisible hands the window to the window system.
        fit_.BeforeShow();
    }
    QWidget::setVisible(visible);
}

void Stage::SetFullScreen(bool on) {
    setWindowState(on ? windowState() | Qt::WindowFullScreen
                      : windowState() & ~Qt::WindowFullScreen);
}

void Stage::CarryMenuBar(QMenuBar& bar) {
    // menuBar_ is a QPointer, so it reads as null once the bar is destroyed.
    menuBar_ = &bar;
    bar.setParent(this);
    ShowMenuBar(true);
}

void Stage::ShowMenuBar(bool shown) {
    if (menuBar_ == nullptr) {
        return;
    }
    menuBar_->setVisible(shown);
    PlaceMenuBar();
}

int Stage::MenuBarHeight() const {
    if (menuBar_ == nullptr || menuBar_->isHidden() || menuBar_->isNativeMenuBar()) {
        return 0;
    }
    return menuBar_->sizeHint().height();
}

void Stage::PlaceMenuBar() {
    const int height = MenuBarHeight();
    if (menuBar_ != nullptr) {
        menuBar_->setGeometry(0, 0, width(), height);
    }
    // The fit learns the bar's height, and the whole window repaints as scale and offset move.
    fit_.SetBarHeight(height);
    pending_ += rect();
    update();
}

void Stage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fit_.Shown();
}

void Stage::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fit_.MovedOrResized();
}

void Stage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (menuBar_ != nullptr) {
        menuBar_->setGeometry(0, 0, width(), MenuBarHeight());
    }
    fit_.MovedOrResized();
}

// A window lower than its menu bar leaves the design no room, never a negative one.
QRect Stage::DesignArea() const {
    const int bar = MenuBarHeight();
    return {0, bar, width(), std::max(0, height() - bar)};
}

void Stage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (!left_) {
        return;
    }
    const bool minimised = event->type() == QEvent::WindowStateChange && isMinimized();
    const bool elsewhere = event->type() == QEvent::ActivationChange && !isActiveWindow() &&
                           QApplication::activeWindow() == nullptr;
    if (minimised || elsewhere) {
        left_();
    }
}

// A 1000 by 630 window with a 30 pixel bar and a 400 by 300 design has scale 2, uses 800 by 600,
// and puts the origin at (100, 30).
QPointF Stage::Offset() const {
    const QRect area = DesignArea();
    const double scale = Scale();
    const double usedWidth = design_.width() / Twips::kPerPixel * scale;
    const double usedHeight = design_.height() / Twips::kPerPixel * scale;
    return {(area.width() - usedWidth) / 2, area.top() + (area.height() - usedHeight) / 2};
}

Form* Stage::FormAt(QPointF stageTwips) const {
    // Topmost first, so where visible forms overlap, the one painted on top takes the point.
    for (auto form = forms_.rbegin(); form != forms_.rend(); ++form) {
        if ((*form)->Visible() && (*form)->ClientTwips().contains(stageTwips)) {
            return *form;
        }
    }
    return nullptr;
}

Control* Stage::ControlAt(Form& form, QPointF stageTwips) const {
    return form.ChildAt(stageTwips - form.ClientTwips().topLeft());
}

bool Stage::HandleVeiledKey(const QKeyEvent& event) {
    static constexpr std::array kModifiersAlone = {
        Qt::Key_Shift,   Qt::Key_Control, Qt::Key_Alt,      Qt::Key_AltGr,   Qt::Key_Meta,
        Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock};
    if (!overlay_.Veiled()) {
        return false;
    }
    const auto key = static_cast<Qt::Key>(event.key());
    // A modifier or lock key alone is swallowed without lifting, so Shift held for a chord does
    // not lift the veil.
    if (std::find(kModifiersAlone.begin(), kModifiersAlone.end(), key) == kModifiersAlone.end()) {
        overlay_.Lift();
    }
    return true;
}

bool Stage::HandleShortcut(const QKeyEvent& event) {
    const QKeySequence pressed(event.keyCombination());
    // When two controls share a shortcut, the first in reading order wins; an empty shortcut never
    // matches.
    for (Control* control : focus_.ReadingOrder()) {
        if (!control->Shortcut.isEmpty() && control->Shortcut == pressed) {
            control->ClickWithoutMouse();
            return true;
        }
    }
    return false;
}

}  // namespace torvella::forms
