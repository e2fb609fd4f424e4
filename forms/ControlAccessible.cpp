// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/ControlAccessible.h"

#include <QWindow>

#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/ListBox.h"
#include "forms/Stage.h"

namespace torvella::forms {

namespace {
// The top of the scale that AccessibleValue's 0 to 100 is reported against.
constexpr double kFullValue = 100.0;

const ListBox* AsList(const Control& control) {
    // Null for any control that is not a ListBox, which is how every list-only path below is
    // skipped.
    return dynamic_cast<const ListBox*>(&control);
}
}  // namespace

QWindow* ControlAccessible::window() const {
    // Every control on a stage reports the stage's native window.
    return control_.OwnerForm().GetStage().windowHandle();
}

QAccessibleInterface* ControlAccessible::parent() const {
    // The parent reported is the stage's interface; the form and any frame between are skipped.
    return QAccessible::queryAccessibleInterface(&control_.OwnerForm().GetStage());
}

QAccessibleInterface* ControlAccessible::child(int index) const {
    const ListBox* list = AsList(control_);
    // Out-of-range indexes return null without reaching the list.
    if (list == nullptr || index < 0 || index >= list->ListCount()) {
        return nullptr;
    }
    return list->AccessibleLine(index);
}

int ControlAccessible::childCount() const {
    const ListBox* list = AsList(control_);
    return list == nullptr ? 0 : list->ListCount();
}

int ControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index < childCount(); ++index) {
        // This compares pointers, so it finds a line only if AccessibleLine returns the same
        // interface for an index each time.
        if (this->child(index) == child) {
            return index;
        }
    }
    return -1;
}

QAccessibleInterface* ControlAccessible::childAt(int x, int y) const {
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface* line = child(index);
        // The first line whose screen rectangle holds the point wins.
        if (line->rect().contains(x, y)) {
            return line;
        }
    }
    return nullptr;
}

QString ControlAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
            return control_.AccessibleNameNow();
        case QAccessible::Description:
            return control_.AccessibleDescription ? control_.AccessibleDescription() : QString();
        case QAccessible::Value:
            return control_.AccessibleValue ? QString::number(control_.AccessibleValue())
                                            : QString();
        default:
            return {};
    }
}

// Nothing is written: names and values come only from the control.
void ControlAccessible::setText(QAccessible::Text /*kind*/, const QString& /*text*/) {}

QRect ControlAccessible::rect() const {
    Form& form = control_.OwnerForm();
    // RectInForm is in form twips; the client's top-left shifts it into stage twips, which
    // ScreenRect turns into screen pixels.
    return form.GetStage().ScreenRect(
        control_.RectInForm().translated(form.ClientTwips().topLeft()));
}

QAccessible::Role ControlAccessible::role() const {
    return control_.AccessibleRole();
}

QAccessible::State ControlAccessible::state() const {
    QAccessible::State state;
    state.invisible = !control_.Shown();
    state.disabled = !control_.Responds();
    state.focusable = control_.Focusable();
    state.focused = control_.OwnerForm().GetStage().FocusedControl() == &control_;
    // Only a StaticText role is reported read-only.
    state.readOnly = role() == QAccessible::StaticText;
    return state;
}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Each interface is offered only while the control can use it; returning nullptr hides both
    // the press action and the value.
    if (type == QAccessible::ActionInterface && Presses()) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    if (type == QAccessible::ValueInterface && control_.AccessibleValue) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return nullptr;
}

QStringList ControlAccessible::actionNames() const {
    return Presses() ? QStringList{pressAction()} : QStringList{};
}

void ControlAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction() && Presses()) {
        // Going through ClickWithoutMouse applies the same shown, enabled and held-surface checks
        // as a key press.
        control_.ClickWithoutMouse();
    }
}

QStringList ControlAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction() && Presses()) {
        return {QStringLiteral("Return"), QStringLiteral("Space")};
    }
    return {};
}

QVariant ControlAccessible::currentValue() const {
    // Without a hook this reports 0.0, though interface_cast offers the value interface only when
    // the hook is set.
    return control_.AccessibleValue ? control_.AccessibleValue() : 0.0;
}

void ControlAccessible::setCurrentValue(const QVariant& /*value*/) {}

QVariant ControlAccessible::maximumValue() const {
    return kFullValue;
}

QVariant ControlAccessible::minimumValue() const {
    return 0.0;
}

QVariant ControlAccessible::minimumStepSize() const {
    return 0.0;
}

// Lists select through their lines; mouse-only controls offer nothing to press.
bool ControlAccessible::Presses() const {
    return control_.Click && !control_.MouseOnly() && AsList(control_) == nullptr;
}

}  // namespace torvella::forms
