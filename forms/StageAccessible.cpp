// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/StageAccessible.h"

#include <algorithm>

#include "forms/Control.h"
#include "forms/ListBox.h"
#include "forms/Stage.h"

namespace torvella::forms {

namespace {
// Objects other than a Stage get null, which leaves them to Qt's other factories.
QAccessibleInterface* MakeForStage(const QString& /*className*/, QObject* object) {
    auto* stage = qobject_cast<Stage*>(object);
    return stage == nullptr ? nullptr : new StageAccessible(*stage);
}
}  // namespace

StageAccessible::StageAccessible(Stage& stage)
    : QAccessibleWidget(&stage, QAccessible::Window), stage_(stage) {}

void StageAccessible::InstallFactory() {
    // The function-local static is initialised once, so building several stages installs the
    // factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(MakeForStage);
        return true;
    }();
    (void)installed;
}

QString StageAccessible::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    // Under a veil the name becomes the window's name, a comma, then the caption; other texts pass
    // through unchanged.
    if (t != QAccessible::Name || stage_.VeilCaption().isEmpty()) {
        return text;
    }
    return QStringLiteral("%1, %2").arg(text, stage_.VeilCaption());
}

int StageAccessible::childCount() const {
    return static_cast<int>(Children().size());
}

QAccessibleInterface* StageAccessible::child(int index) const {
    // Children() is rebuilt on every call, so indices follow the current menu bar and controls; an
    // index out of range gives null.
    const std::vector<QAccessibleInterface*> children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        return nullptr;
    }
    return children[static_cast<std::size_t>(index)];
}

int StageAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<QAccessibleInterface*> children = Children();
    const auto found = std::find(children.begin(), children.end(), child);
    // -1 when the interface is not a current child.
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

// The last in reading order lies on top where controls overlap, as a frame's labels do.
QAccessibleInterface* StageAccessible::childAt(int x, int y) const {
    const std::vector<QAccessibleInterface*> children = Children();
    // Searched from the end, so the last child containing the point wins.
    for (auto face = children.rbegin(); face != children.rend(); ++face) {
        if ((*face)->rect().contains(x, y)) {
            return *face;
        }
    }
    return nullptr;
}

std::vector<QAccessibleInterface*> StageAccessible::Children() const {
    std::vector<QAccessibleInterface*> children;
    // The menu bar, when shown inside the window, comes first at index 0, then the controls in
    // reading order.
    if (QMenuBar* bar = stage_.ShownMenuBar()) {
        children.push_back(QAccessible::queryAccessibleInterface(bar));
    }
    for (Control* control : stage_.AccessibleControls()) {
        children.push_back(control->Accessible());
    }
    return children;
}

QAccessibleInterface* StageAccessible::focusChild() const {
    Control* focused = stage_.FocusedControl();
    // A focused control that is not shown reports no focus child.
    if (focused == nullptr || !focused->Shown()) {
        return nullptr;
    }
    // A list with a current line reports that line as the focus; with ListIndex below 0 the list
    // itself does.
    if (const auto* list = dynamic_cast<const ListBox*>(focused); list && list->ListIndex() >= 0) {
        return list->AccessibleLine(list->ListIndex());
    }
    return focused->Accessible();
}

}  // namespace torvella::forms
