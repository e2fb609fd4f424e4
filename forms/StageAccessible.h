// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <vector>

namespace torvella::forms {

class Stage;

// A stage for assistive technology: a window whose children are its menu bar while it is
// on show, then the controls its shown forms paint, in reading order.
class StageAccessible : public QAccessibleWidget {
  public:
    explicit StageAccessible(Stage& stage);

    // Made by Qt for every stage once installed.
    static void InstallFactory();

    // The window's name, with the caption of a veil over it.
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

  private:
    std::vector<QAccessibleInterface*> Children() const;

    Stage& stage_;
};

}  // namespace torvella::forms
