// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/KeyboardFocus.h"

#include <QAccessible>
#include <QColor>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <iterator>

#include "forms/Appearance.h"
#include "forms/Container.h"
#include "forms/Control.h"
#include "forms/EventDispatcher.h"
#include "forms/FocusVisibility.h"
#include "forms/Form.h"
#include "forms/Stage.h"

namespace torvella::forms {

namespace {

// The gap and the ring's width are in device pixels and are added to the control's box after it is
// turned into pixels.
constexpr int kRingGap = 2;
// Bright against the dark blue of every form and against the letterbox.
constexpr QRgb kRingColour = qRgb(255, 215, 0);

// The keys of a keyboard player, besides Tab and Shift+Tab that reach Move: those that move
// the focus or the selection, and those that click.
bool MovesOrActsOnTheFocus(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return true;
        default:
            return false;
    }
}

// Depth first, each container before its children; a hidden container is skipped with everything
// inside it.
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

KeyboardFocus::KeyboardFocus(Stage& stage, EventDispatcher& events, FocusVisibility& rings,
                             const Appearance& look, const std::vector<Form*>& forms)
    : stage_(stage), events_(events), rings_(rings), look_(look), forms_(forms) {
    // The stage owns this unit: with the stage goes the connection.
    QObject::connect(&rings_, &FocusVisibility::Changed, &stage_, [this] { RepaintRing(); });
}

void KeyboardFocus::SetFocusTo(Control* control) {
    if (focused_ != nullptr) {
        // Done before focused_ changes, because RepaintRingOf repaints only the focused control's
        // ring.
        RepaintRingOf(*focused_);
    }
    focused_ = control;
    if (focused_ == nullptr) {
        return;
    }
    RepaintRingOf(*focused_);
    QAccessible::State changed;
    changed.focused = true;
    focused_->NotifyAccessibleState(changed);
    focused_->NotifyAccessible(QAccessible::Focus);
    // The MouseMove handler is dispatched only when the control responds and has one.
    if (focused_->Responds() && focused_->MouseMove) {
        events_.Dispatch(focused_->MouseMove);
    }
}

// A form's list takes the focus whenever the form shows, even while it is disabled (its
// keys then do nothing), just as it keeps the focus when it is disabled under it; a form
// without a list gives it to its first control in the chain.
void KeyboardFocus::FocusShownForm(Form& form) {
    const auto otherForm = [&form](const Control* control) {
        return &control->OwnerForm() != &form;
    };
    // The reading order rather than the chain: a list that does not respond is still found here.
    std::vector<Control*> shown = ReadingOrder();
    std::erase_if(shown, otherForm);
    const auto list = std::find_if(shown.begin(), shown.end(),
                                   [](const Control* control) { return control->TakesFocus(); });
    if (list != shown.end()) {
        SetFocusTo(*list);
        return;
    }
    std::vector<Control*> chain = Chain();
    std::erase_if(chain, otherForm);
    if (!chain.empty()) {
        SetFocusTo(chain.front());
    }
}

void KeyboardFocus::Forget(const Form& form) {
    // Only the pointer is cleared; no ring is repainted and no accessibility event is sent.
    if (focused_ != nullptr && &focused_->OwnerForm() == &form) {
        focused_ = nullptr;
    }
}

// From a control that has left the chain (BUILD disabled by its own click), the focus
// goes on from where that control stands.
void KeyboardFocus::Move(bool forward) {
    rings_.SetVisible(true);
    const std::vector<Control*> shown = ReadingOrder();
    const auto at = std::find(shown.begin(), shown.end(), focused_);
    const auto size = static_cast<std::ptrdiff_t>(shown.size());
    // A control that is not shown starts at -1 going forward and at size going back, so the first
    // step lands on the first or the last control.
    std::ptrdiff_t index = at == shown.end() ? (forward ? -1 : size) : at - shown.begin();
    // At most size steps: each other control is tried once and the focused one last; if none
    // qualifies, the focus stays. With no controls the loop never runs, so nothing is taken modulo
    // zero.
    for (std::ptrdiff_t step = 0; step < size; ++step) {
        // Adding size - 1 steps back by one: with size 5, index 0 going back gives (0 + 4 + 5) % 5
        // = 4.
        index = (index + (forward ? 1 : size - 1) + size) % size;
        Control* candidate = shown[static_cast<std::size_t>(index)];
        if (candidate->Focusable() && candidate->Responds()) {
            SetFocusTo(candidate);
            return;
        }
    }
}

bool KeyboardFocus::HandleKey(const QKeyEvent& event) {
    if (MovesOrActsOnTheFocus(event.key())) {
        rings_.SetVisible(true);
    }
    // The ring may have been shown above even when the key is refused here.
    if (focused_ == nullptr || !focused_->Shown() || !focused_->Responds()) {
        return false;
    }
    const int key = event.key();
    const bool acts = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (acts && !focused_->TakesFocus()) {
        // Holding the key clicks once: repeats are ignored but still count as used.
        if (!event.isAutoRepeat()) {
            focused_->ClickWithoutMouse();
        }
        return true;
    }
    focused_->KeyPress(key);
    // Other keys reach the control, but only a control that takes the focus, such as a list,
    // reports them as used.
    return focused_->TakesFocus();
}

void KeyboardFocus::MousePressed() {
    rings_.SetVisible(false);
}

bool KeyboardFocus::RingShown() const {
    return rings_.Visible() && focused_ != nullptr && focused_->Shown();
}

std::vector<Control*> KeyboardFocus::ReadingOrder() const {
    std::vector<const Form*> forms;
    std::copy_if(forms_.begin(), forms_.end(), std::back_inserter(forms),
                 [](const Form* form) { return form->Visible(); });
    // A stable sort, so forms at the same left keep the bottom-most-first order of forms_.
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
                // Controls with the same top-left corner keep the order of CollectShown, a
                // container before its children.
                return a.top() < b.top() || (a.top() == b.top() && a.left() < b.left());
            });
        controls.insert(controls.end(), ofForm.begin(), ofForm.end());
    }
    return controls;
}

std::vector<Control*> KeyboardFocus::Chain() const {
    std::vector<Control*> chain = ReadingOrder();
    std::erase_if(chain, [](const Control* control) {
        return !control->Focusable() || !control->Responds();
    });
    return chain;
}

QRectF KeyboardFocus::RingPixels(const Control& control) const {
    // Translating by the form's client top-left turns form twips into stage twips before ToPixels.
    const QRectF inStage =
        control.RectInForm().translated(control.OwnerForm().ClientTwips().topLeft());
    // With a ring width of 3, the rectangle grows by 5 pixels on each side.
    const double out = kRingGap + look_.RingWidth();
    return stage_.ToPixels(inStage).adjusted(-out, -out, out, out);
}

void KeyboardFocus::RepaintRingOf(const Control& control) {
    if (&control == focused_ && rings_.Visible()) {
        RepaintRing();
    }
}

void KeyboardFocus::RepaintRing() {
    if (focused_ != nullptr) {
        // Widened by a pixel on each side so the pen's edges at fractional coordinates fall inside
        // the repaint.
        stage_.RepaintPixels(RingPixels(*focused_).toAlignedRect().adjusted(-1, -1, 1, 1));
    }
}

void KeyboardFocus::PaintRing(QPainter& painter) const {
    if (!RingShown()) {
        return;
    }
    const int width = look_.RingWidth();
    // The pen straddles its path; insetting by half the width puts the stroke's outer edge on
    // RingPixels, for example 1.5 pixels for a width of 3.
    const double half = width / 2.0;
    QPen pen(QColor::fromRgb(kRingColour), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(RingPixels(*focused_).adjusted(half, half, -half, -half));
    painter.restore();
}

}  // namespace torvella::forms
