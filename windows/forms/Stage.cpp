// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Stage.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "forms/Colour.h"
#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/Runtime.h"
#include "forms/StageAccessible.h"
#include "forms/Twips.h"

namespace torvella::forms {

// Frame margins learnt from the last framed window, shared by every Stage; fits made before a
// window has a frame of its own use them.
QMargins Stage::lastFrame_;

// screenTwips names a second design whose fit to the screen also limits the scale, and an empty
// size falls back to the design itself. The window is sized here, before it is shown, with
// whatever frame margins are known so far.
Stage::Stage(Runtime& runtime, QSize designTwips, QRgb letterbox, QSize screenTwips)
    : runtime_(runtime),
      design_(designTwips),
      screenDesign_(screenTwips.isEmpty() ? designTwips : screenTwips),
      letterbox_(Colour::ToQColor(letterbox)) {
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(FittedSize());
    StageAccessible::InstallFactory();
}

Stage::~Stage() = default;

// If the design is 600 × 400 design pixels and the widget is 900 × 800, across is 1.5 and down is
// 2, so the scale is 1.5 and the spare height becomes letterbox.
double Stage::Scale() const {
    const double across = width() / (design_.width() / Twips::kPerPixel);
    const double down = height() / (design_.height() / Twips::kPerPixel);
    return std::min(across, down);
}

// Twips are scaled uniformly to pixels and then shifted by the letterbox offset; ToTwips undoes
// exactly these two steps.
QPointF Stage::ToPixels(QPointF twips) const {
    return Offset() + twips * (Scale() / Twips::kPerPixel);
}

// Mapping the two corners is enough, because the mapping is only a uniform scale plus a shift.
QRectF Stage::ToPixels(QRectF twips) const {
    return {ToPixels(twips.topLeft()), ToPixels(twips.bottomRight())};
}

QPointF Stage::ToTwips(QPointF pixels) const {
    return (pixels - Offset()) * (Twips::kPerPixel / Scale());
}

// The framed window, not just the client area, is centred in the screen's available area; with no
// screen the window stays where it is.
void Stage::CentreOnScreen() {
    const QScreen* display = Display();
    if (display == nullptr) {
        return;
    }
    const QMargins margins = FrameMargins();
    QRect frame(pos(), size().grownBy(margins));
    frame.moveCenter(display->availableGeometry().center());
    move(frame.topLeft());
}

// A maximised or full-screen window keeps the geometry the window system gave it.
void Stage::FitToScreen() {
    if (isMaximized() || isFullScreen()) {
        return;
    }
    resize(FittedSize());
    CentreOnScreen();
}

void Stage::RepaintTwips(QRectF twips) {
    // One pixel more on each side covers antialiased edges and rounding.
    const QRect pixels = ToPixels(twips).toAlignedRect().adjusted(-1, -1, 1, 1);
    // pending_ records each request so PendingRepaint can report it, and paintEvent empties it.
    pending_ += pixels;
    update(pixels);
}

void Stage::Attach(Form& form) {
    forms_.push_back(&form);
}

// Dropping pressed_ and focused_ here keeps the stage from holding controls of a form that has
// left, so a later release or key press finds nothing.
void Stage::Detach(Form& form) {
    std::erase(forms_, &form);
    if (pressed_ != nullptr && &pressed_->OwnerForm() == &form) {
        pressed_ = nullptr;
    }
    if (focused_ != nullptr && &focused_->OwnerForm() == &form) {
        focused_ = nullptr;
    }
}

// Moving the form to the back of forms_ puts it on top, since painting walks forward and hit
// testing walks backward.
void Stage::Raise(Form& form) {
    std::erase(forms_, &form);
    forms_.push_back(&form);
}

void Stage::ShowWindow() {
    if (!isVisible()) {
        show();
    }
}

// The window hides only when no attached form is visible.
void Stage::HideWindowIfEmpty() {
    const bool anyShown =
        std::any_of(forms_.begin(), forms_.end(), [](const Form* form) { return form->Visible(); });
    if (!anyShown) {
        hide();
    }
}

// Because the widget is marked opaque, Qt does not clear the background, so the letterbox colour
// is filled first; forms paint over it and the focus ring goes on top of everything.
void Stage::paintEvent(QPaintEvent* event) {
    pending_ = QRegion();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), letterbox_);
    PaintForms(painter, event->rect());
    PaintFocusRing(painter);
}

// Each form paints in its own twips with the origin at its client top left: the painter is shifted
// by the letterbox offset, scaled to pixels, then shifted to the form. Hidden forms and forms
// wholly outside the dirty rectangle are skipped.
void Stage::PaintForms(QPainter& painter, const QRect& dirty) const {
    const double twipsToPixels = Scale() / Twips::kPerPixel;
    for (const Form* form : forms_) {
        const QRectF area = form->ClientTwips();
        if (!form->Visible() || !ToPixels(area).intersects(dirty)) {
            continue;
        }
        painter.save();
        painter.translate(Offset());
        painter.scale(twipsToPixels, twipsToPixels);
        painter.translate(area.topLeft());
        form->Paint(painter);
        painter.restore();
    }
}

// Only the primary button clicks: the others do nothing anywhere.
void Stage::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPointF twips = ToTwips(event->position());
    Form* form = FormAt(twips);
    // Any earlier press is dropped before the new target is known, so a press off every form
    // leaves nothing pressed.
    pressed_ = nullptr;
    if (form == nullptr) {
        return;
    }
    // A press on an inactive form activates it first; the press reaches a control only if the form
    // is still shown and the program has not ended.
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
    if (control->TakesFocus() && control != focused_) {
        SetFocusTo(control);
    }
    // The press point reaches the control in its own coordinates: stage point (1500, 900) on a
    // form at (1000, 500) is (500, 400) in the form, and with the control at (300, 200) Press gets
    // (200, 200).
    const QPointF inForm = twips - form->ClientTwips().topLeft();
    control->Press(inForm - control->RectInForm().topLeft());
}

void Stage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // pressed_ is cleared before any return, so every release ends the press.
    Control* pressed = pressed_;
    pressed_ = nullptr;
    if (pressed == nullptr || !pressed->ClicksOnRelease()) {
        return;
    }
    const QPointF twips = ToTwips(event->position());
    Form* form = FormAt(twips);
    // The click fires only when the release lands on the same control that was pressed, which
    // still responds and has a Click handler; releasing anywhere else cancels it.
    if (form == nullptr || ControlAt(*form, twips) != pressed || !pressed->Responds() ||
        !pressed->Click) {
        return;
    }
    // The handler runs through the runtime's dispatcher, not directly from the mouse event.
    runtime_.Dispatch(pressed->Click);
}

void Stage::mouseMoveEvent(QMouseEvent* event) {
    const QPointF twips = ToTwips(event->position());
    Form* form = FormAt(twips);
    if (form == nullptr) {
        return;
    }
    Control* control = ControlAt(*form, twips);
    if (control == nullptr) {
        // Over empty form area the form's own MouseMove runs; over a control only a responding
        // control with a handler gets the move, and the form gets nothing.
        runtime_.Dispatch([form] { form->Form_MouseMove(); });
    } else if (control->Responds() && control->MouseMove) {
        runtime_.Dispatch(control->MouseMove);
    }
}

void Stage::keyPressEvent(QKeyEvent* event) {
    // Window keys are tried before control keys; a key neither handles goes on to QWidget's
    // default handling.
    if (HandleWindowKey(*event) || HandleControlKey(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Qt hands Tab and Shift+Tab here: they move through the painted controls.
bool Stage::focusNextPrevChild(bool next) {
    // Returning true tells Qt the move was handled, even when MoveFocus finds no control to focus.
    MoveFocus(next);
    return true;
}

void Stage::closeEvent(QCloseEvent* event) {
    // Closing the window ends the program through the runtime.
    runtime_.End();
    event->accept();
}

// The first fit comes before the window system has the window: a window placed before
// it exists is placed by its frame from the start, which every window manager honours.
void Stage::setVisible(bool visible) {
    // Only the first showing fits and centres the window; later shows keep its size and place.
    // awaitingFrame_ stays set until LearnFrame sees a real frame.
    if (visible && !fitted_) {
        fitted_ = true;
        awaitingFrame_ = true;
        FitToScreen();
    }
    QWidget::setVisible(visible);
}

void Stage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The screen watch is renewed on each show, and Qt::UniqueConnection keeps repeated shows from
    // connecting screenChanged more than once.
    WatchScreen(Display());
    if (windowHandle() != nullptr) {
        connect(windowHandle(), &QWindow::screenChanged, this, &Stage::WatchScreen,
                Qt::UniqueConnection);
    }
    LearnFrame();
}

// Moves and resizes are further chances to learn the frame while it is still awaited.
void Stage::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    LearnFrame();
}

void Stage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LearnFrame();
}

QScreen* Stage::Display() const {
    // A widget not yet on a screen falls back to the primary screen, which can itself be null.
    return screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
}

QMargins Stage::FrameMargins() const {
    // A hidden window has no frame of its own, so the frame learnt last stands in.
    if (!isVisible()) {
        return lastFrame_;
    }
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    // Each margin is the gap between frame and client on that side; a frame left of 100 with a
    // client left of 104 gives a left margin of 4.
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    // Zero margins while a frame is still awaited mean the window manager has not framed the
    // window yet, so the learnt frame is used.
    return margins.isNull() && awaitingFrame_ ? lastFrame_ : margins;
}

QSize Stage::FittedSize() const {
    // With no screen the window opens at the unscaled design size.
    const QSizeF design = design_ / Twips::kPerPixel;
    const QScreen* display = Display();
    if (display == nullptr) {
        return design.toSize();
    }
    const QMargins margins = FrameMargins();
    const QSizeF room = display->availableGeometry().marginsRemoved(margins).size();
    const QSizeF screenDesign = screenDesign_ / Twips::kPerPixel;
    // The scale is the smallest that fits both the design and the screen design into the room left
    // after the frame, and it can exceed 1. Room 1200 × 800 with both designs 600 × 450 gives
    // min(2, 1.78) = 1.78, so 1066 × 800; the 1e-9 keeps 800.0 from flooring to 799, and each side
    // is at least 1.
    const double scale =
        std::min({room.width() / design.width(), room.height() / design.height(),
                  room.width() / screenDesign.width(), room.height() / screenDesign.height()});
    // Whole pixels, rounded down: a window one pixel too large would lose its frame's edge.
    return {std::max(1, static_cast<int>(std::floor(design.width() * scale + 1e-9))),
            std::max(1, static_cast<int>(std::floor(design.height() * scale + 1e-9)))};
}

// The window manager frames the window once it is on screen; the first fit could only
// guess that frame, so it is made again when the frame is known.
void Stage::LearnFrame() {
    // There is nothing to learn once the frame is known, or while the window is hidden.
    if (!awaitingFrame_ || !isVisible()) {
        return;
    }
    const QRect frame = frameGeometry();
    // A frame equal to the client geometry means the window manager has not framed the window yet,
    // so the wait goes on.
    if (frame == geometry()) {
        return;
    }
    // From here on, FrameMargins reads the window's own frame rather than the stored one.
    awaitingFrame_ = false;
    const QMargins learnt = FrameMargins();
    // A fit made with the right frame stands: moving a framed window again is best
    // avoided, as some window managers (openbox) then place it a frame's width off.
    if (learnt != lastFrame_) {
        lastFrame_ = learnt;
        FitToScreen();
    }
}

void Stage::WatchScreen(QScreen* display) {
    // The previous screen's watch is dropped first, so a window that moves between screens reacts
    // only to its current screen.
    disconnect(availableWatch_);
    if (display != nullptr) {
        availableWatch_ =
            connect(display, &QScreen::availableGeometryChanged, this, &Stage::KeepWhole);
    }
    // A check also runs at once, because the new screen may already be too small for the window.
    KeepWhole();
}

void Stage::KeepWhole() {
    const QScreen* display = Display();
    // Before the first fit, or while maximised or full screen, the window system owns the
    // geometry.
    if (!fitted_ || display == nullptr || isMaximized() || isFullScreen()) {
        return;
    }
    const QSize fitted = FittedSize();
    // The window only ever shrinks here, so a size the user made smaller than the fit is kept.
    if (width() > fitted.width() || height() > fitted.height()) {
        resize(fitted);
    }
    const QRect available = display->availableGeometry();
    const QRect frame(pos(), size().grownBy(FrameMargins()));
    // The framed window is clamped into the available area, and the max pins it to the area's left
    // edge when it is wider than the area. With the area at x 0 to 1919, a frame 800 wide at left
    // 1500 moves to 1120.
    const int left = std::clamp(frame.left(), available.left(),
                                std::max(available.left(), available.right() - frame.width() + 1));
    const int top = std::clamp(frame.top(), available.top(),
                               std::max(available.top(), available.bottom() - frame.height() + 1));
    if (left != frame.left() || top != frame.top()) {
        move(left, top);
    }
}

// The used area is centred, so the spare width or height splits into two equal letterbox bars; a
// 900-pixel-wide widget using 600 pixels starts the stage at x = 150.
QPointF Stage::Offset() const {
    const double scale = Scale();
    const double usedWidth = design_.width() / Twips::kPerPixel * scale;
    const double usedHeight = design_.height() / Twips::kPerPixel * scale;
    return {(width() - usedWidth) / 2, (height() - usedHeight) / 2};
}

Form* Stage::FormAt(QPointF stageTwips) const {
    // The search runs topmost first, so where forms overlap the top one takes the mouse.
    for (auto form = forms_.rbegin(); form != forms_.rend(); ++form) {
        if ((*form)->Visible() && (*form)->ClientTwips().contains(stageTwips)) {
            return *form;
        }
    }
    return nullptr;
}

Control* Stage::ControlAt(Form& form, QPointF stageTwips) const {
    // ChildAt takes form coordinates, so the form's client origin is subtracted.
    return form.ChildAt(stageTwips - form.ClientTwips().topLeft());
}

// Focus, keys and assistive technology.

namespace {

constexpr int kRingWidth = 2;
constexpr int kRingGap = 2;
// Bright against the dark blue of every form and against the letterbox.
constexpr QRgb kRingColour = qRgb(255, 215, 0);

// The walk is depth first: a shown container comes before its own shown children, and a hidden
// container hides its whole subtree.
void CollectShown(const Container& container, std::vector<Control*>& into) {
    for (Control* child : container.Children()) {
        if (!child->Shown()) {
            continue;
        }
        into.push_back(child);
        if (const auto* inner = dynamic_cast<const Container*>(child)) {
            CollectShown(*inner, into);
        }
    }
}

}  // namespace

// Visible forms are ordered left to right, and within each form controls are ordered top to bottom
// and then left to right, with stable sorts keeping tree order on ties. Tab moves and the
// accessible list both follow this order.
std::vector<Control*> Stage::ShownControls() const {
    std::vector<const Form*> forms;
    std::copy_if(forms_.begin(), forms_.end(), std::back_inserter(forms),
                 [](const Form* form) { return form->Visible(); });
    std::stable_sort(forms.begin(), forms.end(), [](const Form* one, const Form* other) {
        return one->ClientTwips().left() < other->ClientTwips().left();
    });
    std::vector<Control*> controls;
    for (const Form* form : forms) {
        std::vector<Control*> ofForm;
        CollectShown(*form, ofForm);
        std::stable_sort(
            ofForm.begin(), ofForm.end(), [](const Control* one, const Control* other) {
                const QRectF a = one->RectInForm();
                const QRectF b = other->RectInForm();
                return a.top() < b.top() || (a.top() == b.top() && a.left() < b.left());
            });
        controls.insert(controls.end(), ofForm.begin(), ofForm.end());
    }
    return controls;
}

// Only controls that are focusable and respond right now are kept.
std::vector<Control*> Stage::FocusChain() const {
    std::vector<Control*> chain = ShownControls();
    std::erase_if(chain, [](const Control* control) {
        return !control->Focusable() || !control->Responds();
    });
    return chain;
}

std::vector<Control*> Stage::AccessibleControls() const {
    std::vector<Control*> controls = ShownControls();
    std::erase_if(controls, [](const Control* control) {
        return control->AccessibleRole() == QAccessible::NoRole;
    });
    return controls;
}

// RepaintFocusRingOf only repaints the current focus, so the old ring is queued before focused_
// changes and the new ring after.
void Stage::SetFocusTo(Control* control) {
    if (focused_ != nullptr) {
        RepaintFocusRingOf(*focused_);
    }
    focused_ = control;
    if (focused_ == nullptr) {
        return;
    }
    RepaintFocusRingOf(*focused_);
    QAccessible::State changed;
    changed.focused = true;
    focused_->NotifyAccessibleState(changed);
    focused_->NotifyAccessible(QAccessible::Focus);
    // Gaining focus also fires the control's MouseMove handler, as hovering the mouse over it
    // would.
    if (focused_->Responds() && focused_->MouseMove) {
        runtime_.Dispatch(focused_->MouseMove);
    }
}

// Focus goes to the form's first chain control that takes focus itself, otherwise to its first
// chain control; a form with none leaves focus unchanged.
void Stage::FocusShownForm(Form& form) {
    std::vector<Control*> chain = FocusChain();
    std::erase_if(chain,
                  [&form](const Control* control) { return &control->OwnerForm() != &form; });
    if (chain.empty()) {
        return;
    }
    const auto list = std::find_if(chain.begin(), chain.end(),
                                   [](const Control* control) { return control->TakesFocus(); });
    SetFocusTo(list != chain.end() ? *list : chain.front());
}

// From a control that has left the chain (BUILD disabled by its own click), the focus
// goes on from where that control stands.
void Stage::MoveFocus(bool forward) {
    const std::vector<Control*> shown = ShownControls();
    const auto at = std::find(shown.begin(), shown.end(), focused_);
    const auto size = static_cast<std::ptrdiff_t>(shown.size());
    // When the focused control is not in the list, the start sits just before the first control
    // going forward or just after the last going backward, so the first step lands on an end.
    std::ptrdiff_t index = at == shown.end() ? (forward ? -1 : size) : at - shown.begin();
    for (std::ptrdiff_t step = 0; step < size; ++step) {
        // Adding size - 1 steps back by one without going negative: with 5 controls at index 0,
        // going backward gives (0 + 4 + 5) % 5 = 4. At most one full lap is tried, and if no
        // control qualifies the focus stays where it was.
        index = (index + (forward ? 1 : size - 1) + size) % size;
        Control* candidate = shown[static_cast<std::size_t>(index)];
        if (candidate->Focusable() && candidate->Responds()) {
            SetFocusTo(candidate);
            return;
        }
    }
}

bool Stage::HandleWindowKey(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // F11 or Alt+Enter toggles full screen, while Escape only leaves it.
    if (event.key() == Qt::Key_F11 || (enter && event.modifiers() & Qt::AltModifier)) {
        ToggleFullScreen();
        return true;
    }
    if (event.key() == Qt::Key_Escape && isFullScreen()) {
        ToggleFullScreen();
        return true;
    }
    return false;
}

bool Stage::HandleControlKey(const QKeyEvent& event) {
    // Shortcuts are checked across every shown control before the focused one, so a shortcut wins
    // even over a control that would take the key.
    const QKeySequence pressed(event.keyCombination());
    for (Control* control : ShownControls()) {
        if (!control->Shortcut.isEmpty() && control->Shortcut == pressed) {
            control->ClickWithoutMouse();
            return true;
        }
    }
    if (focused_ == nullptr || !focused_->Shown() || !focused_->Responds()) {
        return false;
    }
    const int key = event.key();
    const bool acts = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Return, Enter and Space click a focused control that does not take focus itself; a held key
    // does not repeat the click but is still consumed.
    if (acts && !focused_->TakesFocus()) {
        if (!event.isAutoRepeat()) {
            focused_->ClickWithoutMouse();
        }
        return true;
    }
    // Other keys reach the focused control, but count as handled only for a control that takes
    // focus, so otherwise Qt's default handling still sees them.
    focused_->KeyPress(key);
    return focused_->TakesFocus();
}

void Stage::ToggleFullScreen() {
    if (isFullScreen()) {
        showNormal();
    } else {
        showFullScreen();
    }
}

QRect Stage::ScreenRect(QRectF stageTwips) const {
    // Stage twips become a rectangle in global screen pixels, keeping the size it has in the
    // widget.
    const QRect pixels = ToPixels(stageTwips).toAlignedRect();
    return {mapToGlobal(pixels.topLeft()), pixels.size()};
}

QRectF Stage::FocusRingPixels(const Control& control) const {
    const QRectF inStage =
        control.RectInForm().translated(control.OwnerForm().ClientTwips().topLeft());
    // The ring stands outside the control by the gap plus the pen width, in pixels whatever the
    // scale.
    constexpr double kOut = kRingGap + kRingWidth;
    return ToPixels(inStage).adjusted(-kOut, -kOut, kOut, kOut);
}

void Stage::RepaintFocusRingOf(const Control& control) {
    // Only the focused control has a ring, so no other control needs this repaint.
    if (&control != focused_) {
        return;
    }
    // One pixel more on each side, as in RepaintTwips, covers antialiasing and rounding.
    const QRect ring = FocusRingPixels(control).toAlignedRect().adjusted(-1, -1, 1, 1);
    pending_ += ring;
    update(ring);
}

void Stage::PaintFocusRing(QPainter& painter) const {
    if (focused_ == nullptr || !focused_->Shown()) {
        return;
    }
    // The pen is centred on its path, so the rectangle is inset by half the pen width to keep the
    // stroke inside the area that RepaintFocusRingOf repaints.
    constexpr double kHalf = kRingWidth / 2.0;
    QPen pen(QColor::fromRgb(kRingColour), kRingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(FocusRingPixels(*focused_).adjusted(kHalf, kHalf, -kHalf, -kHalf));
    painter.restore();
}

}  // namespace torvella::forms
