// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "forms/Control.h"
#include "forms/Font.h"

namespace torvella::forms {

// A list of text lines with item data and at most one selected line. The player selects
// with a press or with Up/Down/Home/End, each raising Click; the window sets the lines
// and the selection from its model without raising anything.
class ListBox : public Control {
  public:
    ~ListBox() override;
    using Lines = std::vector<std::pair<QString, std::int32_t>>;

    // Colours: 0x00BBGGRR.
    ListBox(Container& container, QRect twips, const Font& font, QRgb back, QRgb fore);

    // A selection past the new last line is dropped.
    void SetLines(const Lines& lines);
    const Lines& GetLines() const { return lines_; }
    int ListCount() const { return static_cast<int>(lines_.size()); }
    // The width a line's text has inside the border and the indent; a wider one is cut.
    double TextRoom() const;
    // The width a text takes in the list's font, in twips.
    double TextWidth(const QString& text) const;
    std::int32_t ItemData(int index) const;
    // -1 for none; raises no Click.
    void SetListIndex(int index);
    int ListIndex() const { return listIndex_; }

    void Paint(QPainter& painter) const override;
    bool ClicksOnRelease() const override { return false; }
    void Press(QPointF twips) override;
    bool TakesFocus() const override { return true; }
    void KeyPress(int key) override;
    QAccessible::Role DefaultAccessibleRole() const override { return QAccessible::List; }
    // Selects a line as the player does, raising Click when the line changes.
    void SelectByPlayer(int index);
    // The interface of one line for assistive technology, made on first use and kept.
    QAccessibleInterface* AccessibleLine(int index) const;
    // Where a line lies, in the container's twips.
    QRectF LineRect(int index) const;
    // The colour a line's text is drawn in now: the chosen line's, the list's own as the
    // program's look draws it, or the disabled one.
    QColor LineColour(int index) const;

  private:
    double LineHeight() const;
    void PaintBorder(QPainter& painter) const;
    void PaintLine(QPainter& painter, int index, const QRectF& row) const;

    Lines lines_;
    int listIndex_ = -1;
    QFont twipsFont_;
    QRgb back_;
    QRgb fore_;
    mutable std::vector<QAccessible::Id> lineIds_;
};

}  // namespace torvella::forms
