// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/ListLineAccessible.h"

#include "forms/Form.h"
#include "forms/ListBox.h"
#include "forms/Stage.h"

namespace torvella::forms {

QWindow* ListLineAccessible::window() const {
    return list_.OwnerForm().GetStage().windowHandle();
}

QAccessibleInterface* ListLineAccessible::parent() const {
    return list_.Accessible();
}

QString ListLineAccessible::text(QAccessible::Text kind) const {
    // Only the name carries text; a line past the end of a shrunken list has none, since its
    // interface outlives the line.
    if (kind != QAccessible::Name || !Exists()) {
        return {};
    }
    return list_.GetLines()[static_cast<std::size_t>(index_)].first;
}

// The lines cannot be edited from assistive technology, so any text set is ignored.
void ListLineAccessible::setText(QAccessible::Text /*kind*/, const QString& /*text*/) {}

QRect ListLineAccessible::rect() const {
    Form& form = list_.OwnerForm();
    // Moves the row from the container's twips into the form's, then by the client area's
    // top-left, before the stage maps it to screen pixels.
    const QRectF row = list_.LineRect(index_).translated(list_.Parent().OriginInForm());
    return form.GetStage().ScreenRect(row.translated(form.ClientTwips().topLeft()));
}

QAccessible::State ListLineAccessible::state() const {
    QAccessible::State state;
    state.invisible = !list_.Shown() || !Exists();
    state.disabled = !list_.Responds();
    state.selectable = true;
    state.selected = list_.ListIndex() == index_;
    state.focusable = true;
    // A line is focused only when it is the selected one and the list itself holds the stage's
    // focus.
    state.focused = state.selected && list_.OwnerForm().GetStage().FocusedControl() == &list_;
    return state;
}

void* ListLineAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList ListLineAccessible::actionNames() const {
    return {pressAction()};
}

void ListLineAccessible::doAction(const QString& actionName) {
    // Pressing a line that no longer exists does nothing; otherwise it selects as the player does,
    // raising Click only when the line changes.
    if (actionName == pressAction() && Exists()) {
        list_.SelectByPlayer(index_);
    }
}

QStringList ListLineAccessible::keyBindingsForAction(const QString& /*actionName*/) const {
    return {};
}

bool ListLineAccessible::Exists() const {
    return index_ < list_.ListCount();
}

}  // namespace torvella::forms
