// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/ListBox.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>

#include "forms/Appearance.h"
#include "forms/Colour.h"
#include "forms/Form.h"
#include "forms/ListLineAccessible.h"
#include "forms/Twips.h"

namespace torvella::forms {

namespace {
// The gap in twips between the inner edge of the border and a line's text; TextRoom subtracts it
// and PaintLine shifts each row's text right by it.
constexpr double kTextIndentTwips = 30.0;
}  // namespace

// The font is turned into twips once, so LineHeight and TextWidth measure in the same unit as
// Geometry and LineRect.
ListBox::ListBox(Container& container, QRect twips, const Font& font, QRgb back, QRgb fore)
    : Control(container, twips), twipsFont_(font.InTwips()), back_(back), fore_(fore) {}

// Each line interface registered by AccessibleLine is deleted here, because the accessibility
// registry holds it only by id.
ListBox::~ListBox() {
    for (const QAccessible::Id id : lineIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface* ListBox::AccessibleLine(int index) const {
    while (static_cast<int>(lineIds_.size()) <= index) {
        const int line = static_cast<int>(lineIds_.size());
        // The const_cast is needed because this method is const, while the line interface keeps a
        // non-const reference so that its press action can select.
        lineIds_.push_back(QAccessible::registerAccessibleInterface(
            new ListLineAccessible(const_cast<ListBox&>(*this), line)));
    }
    return QAccessible::accessibleInterface(lineIds_[static_cast<std::size_t>(index)]);
}

QRectF ListBox::LineRect(int index) const {
    const QRectF inside =
        Geometry().adjusted(Twips::kBorder, Twips::kBorder, -Twips::kBorder, -Twips::kBorder);
    const double lineHeight = LineHeight();
    return {inside.left(), inside.top() + index * lineHeight, inside.width(), lineHeight};
}

void ListBox::SetLines(const Lines& lines) {
    // Equal lines change nothing, so no repaint and no reorder event.
    if (lines == lines_) {
        return;
    }
    lines_ = lines;
    // Keeps listIndex_ either -1 or a valid index, which PaintLine, LineColour and the line
    // interfaces rely on.
    if (listIndex_ >= ListCount()) {
        listIndex_ = -1;
    }
    Repaint();
    NotifyAccessible(QAccessible::ObjectReorder);
}

// at() throws std::out_of_range on a bad index; inside Runtime::Dispatch that becomes a run-time
// error.
std::int32_t ListBox::ItemData(int index) const {
    return lines_.at(static_cast<std::size_t>(index)).second;
}

void ListBox::SetListIndex(int index) {
    // Any index outside 0 to ListCount()-1 becomes -1; 7 in a three-line list clears the
    // selection.
    const int bounded = index >= 0 && index < ListCount() ? index : -1;
    if (bounded == listIndex_) {
        return;
    }
    listIndex_ = bounded;
    Repaint();
    NotifyAccessible(QAccessible::SelectionWithin);
}

void ListBox::Paint(QPainter& painter) const {
    const QRectF box = Geometry();
    painter.fillRect(box, Colour::ToQColor(back_));
    PaintBorder(painter);
    const QRectF inside =
        box.adjusted(Twips::kBorder, Twips::kBorder, -Twips::kBorder, -Twips::kBorder);
    painter.save();
    // The clip keeps line text and the selection band off the border.
    painter.setClipRect(inside, Qt::IntersectClip);
    painter.setFont(twipsFont_);
    const double lineHeight = LineHeight();
    for (int index = 0; index < ListCount(); ++index) {
        const QRectF row(inside.left(), inside.top() + index * lineHeight, inside.width(),
                         lineHeight);
        // Stops at the first row starting at or below the inner bottom; a row only partly inside
        // is still drawn, cut by the clip.
        if (row.top() >= inside.bottom()) {
            break;
        }
        PaintLine(painter, index, row);
    }
    painter.restore();
}

void ListBox::Press(QPointF twips) {
    // A press on the top border lies above every line and selects nothing.
    const double fromTop = twips.y() - Twips::kBorder;
    if (fromTop < 0) {
        return;
    }
    // With a line height of 240 twips, a press 500 twips below the border gives floor(2.08) = 2,
    // the third line.
    const int index = static_cast<int>(std::floor(fromTop / LineHeight()));
    if (index >= ListCount()) {
        return;
    }
    // Pressing the line already selected still raises Click, only without a repaint.
    if (index != listIndex_) {
        listIndex_ = index;
        Repaint();
    }
    RaiseClick();
}

void ListBox::KeyPress(int key) {
    // An empty list returns here; otherwise last would be -1.
    if (lines_.empty()) {
        return;
    }
    const int last = ListCount() - 1;
    switch (key) {
        case Qt::Key_Up:
            // With no selection (-1), Up gives max(-2, 0) = 0 and Down gives min(0, last) = 0, so
            // either key selects the first line.
            SelectByPlayer(std::max(listIndex_ - 1, 0));
            break;
        case Qt::Key_Down:
            SelectByPlayer(std::min(listIndex_ + 1, last));
            break;
        case Qt::Key_Home:
            SelectByPlayer(0);
            break;
        case Qt::Key_End:
            SelectByPlayer(last);
            break;
        default:
            break;
    }
}

double ListBox::LineHeight() const {
    return QFontMetricsF(twipsFont_).height();
}

// Dark on top and left, light on bottom and right, each kBorder thick, so the box looks sunken.
void ListBox::PaintBorder(QPainter& painter) const {
    const QRectF box = Geometry();
    const QPalette& palette = QGuiApplication::palette();
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor light = palette.color(QPalette::Light);
    painter.fillRect(QRectF(box.left(), box.top(), box.width(), Twips::kBorder), shadow);
    painter.fillRect(QRectF(box.left(), box.top(), Twips::kBorder, box.height()), shadow);
    painter.fillRect(QRectF(box.left(), box.bottom() - Twips::kBorder, box.width(), Twips::kBorder),
                     light);
    painter.fillRect(QRectF(box.right() - Twips::kBorder, box.top(), Twips::kBorder, box.height()),
                     light);
}

double ListBox::TextRoom() const {
    return Width() - 2 * Twips::kBorder - kTextIndentTwips;
}

double ListBox::TextWidth(const QString& text) const {
    return QFontMetricsF(twipsFont_).horizontalAdvance(text);
}

// The selected line's colour depends only on whether the list responds; other lines use fore_
// through the look, or the disabled colour.
QColor ListBox::LineColour(int index) const {
    const Appearance& look = OwnerForm().Look();
    if (index == listIndex_) {
        return look.SelectedText(Responds());
    }
    return Responds() ? look.Text(fore_) : look.DisabledText();
}

void ListBox::PaintLine(QPainter& painter, int index, const QRectF& row) const {
    // The band is filled before the text is drawn, so the text stays on top of it.
    if (index == listIndex_) {
        painter.fillRect(row, OwnerForm().Look().Selection(Responds()));
    }
    painter.setPen(LineColour(index));
    painter.drawText(row.adjusted(kTextIndentTwips, 0, 0, 0),
                     static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter),
                     lines_[static_cast<std::size_t>(index)].first);
}

void ListBox::SelectByPlayer(int index) {
    // The same line, an index out of range, or a list that does not respond changes nothing and
    // raises no Click.
    if (index == listIndex_ || index < 0 || index >= ListCount() || !Responds()) {
        return;
    }
    listIndex_ = index;
    Repaint();
    NotifyAccessible(QAccessible::SelectionWithin);
    Raise(Click);
}

}  // namespace torvella::forms
