// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <utility>

#include "forms/Appearance.h"
#include "forms/Form.h"

namespace torvella::forms {

namespace {
// Within the quarter line that the repaints take around the text.
constexpr double kBackingPadPerLine = 8;
}  // namespace

Label::Label(Container& container, QRect twips, QString text, const Font& font, QRgb foreColour,
             Qt::Alignment alignment, bool autoSize)
    : Control(container, twips),
      text_(std::move(text)),
      layoutBox_(twips),
      twipsFont_(font.InTwips()),
      lineHeight_(font.LineHeight()),
      baseline_(font.Baseline()),
      fore_(foreColour),
      alignment_(alignment),
      autoSize_(autoSize) {
    if (autoSize_) {
        SetGeometry(FittedGeometry());
    }
}

void Label::SetText(const QString& text) {
    if (text == text_) {
        return;
    }
    // The old text may reach past the box; it goes with its own rectangle.
    Repaint();
    text_ = text;
    if (autoSize_) {
        const QRectF fitted = FittedGeometry();
        if (fitted != Geometry()) {
            SetGeometry(fitted);
            NotifyAccessible(QAccessible::NameChanged);
            return;
        }
    }
    Repaint();
    NotifyAccessible(QAccessible::NameChanged);
}

void Label::SetForeColour(QRgb colour) {
    if (colour == fore_) {
        return;
    }
    fore_ = colour;
    Repaint();
    // A name in words may tell what the colour shows.
    NotifyAccessible(QAccessible::NameChanged);
}

// A disabled label shows the player it cannot be used now, as BUILD does during a
// construction.
QColor Label::ShownColour() const {
    const Appearance& look = OwnerForm().Look();
    return Responds() ? look.Text(fore_) : look.DisabledText();
}

void Label::Paint(QPainter& painter) const {
    if (text_.isEmpty()) {
        return;
    }
    painter.save();
    // Bounded like the repaints, so what a label once drew is always drawn over again.
    painter.setClipRect(PaintedRect(), Qt::IntersectClip);
    painter.setFont(twipsFont_);
    const QFontMetricsF metrics(twipsFont_);
    const QStringList lines = ShownLines();
    if (const std::optional<QColor> backing = OwnerForm().Look().TextBacking()) {
        PaintBacking(painter, *backing, lines, metrics);
    }
    painter.setPen(ShownColour());
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QRectF row(Left(), FaceTop(index, metrics), Width(), metrics.height());
        // Qt would clip a line wider than its row to the row.
        painter.drawText(row, static_cast<int>(alignment_ | Qt::AlignTop | Qt::TextDontClip),
                         lines[index]);
    }
    painter.restore();
}

QRectF Label::PaintedRect() const {
    // Every partial repaint asks each label, and laying out the text costs ten times the
    // painting of a progress fill: it is measured again only when the text or box change.
    if (measured_.text != text_ || measured_.box != Geometry() || measured_.painted.isNull()) {
        // At a fractional scale the font is hinted to whole pixels and the glyphs may pass
        // their laid-out lines by a pixel or so; a quarter line is room enough at any scale.
        const double margin = QFontMetricsF(twipsFont_).height() / 4;
        measured_ = {text_, Geometry(),
                     Geometry().united(TextRect()).adjusted(-margin, -margin, margin, margin)};
    }
    return measured_.painted;
}

void Label::PaintBacking(QPainter& painter, const QColor& backing, const QStringList& lines,
                         const QFontMetricsF& metrics) const {
    const double pad = metrics.height() / kBackingPadPerLine;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QRectF line = LineRect(index, lines[index], metrics);
        const QRectF ink = metrics.tightBoundingRect(lines[index])
                               .translated(line.left(), line.top() + metrics.ascent());
        painter.fillRect(ink.adjusted(-pad, -pad, pad, pad), backing);
    }
}

QRectF Label::TextRect() const {
    const QFontMetricsF metrics(twipsFont_);
    const QStringList lines = ShownLines();
    QRectF covered = Geometry();
    for (qsizetype index = 0; index < lines.size(); ++index) {
        covered = covered.united(LineRect(index, lines[index], metrics));
    }
    return covered;
}

QRectF Label::LineRect(qsizetype index, const QString& line, const QFontMetricsF& metrics) const {
    const double width = metrics.horizontalAdvance(line);
    double left = Left();
    if (alignment_ & Qt::AlignRight) {
        left = Geometry().right() - width;
    } else if (alignment_ & Qt::AlignHCenter) {
        left = Geometry().center().x() - width / 2;
    }
    return {left, FaceTop(index, metrics), width, metrics.height()};
}

double Label::FaceTop(qsizetype line, const QFontMetricsF& metrics) const {
    return Top() + static_cast<double>(line) * lineHeight_ + baseline_ - metrics.ascent();
}

QRectF Label::FittedGeometry() const {
    const QFontMetricsF metrics(twipsFont_);
    const QStringList lines = Lines();
    double width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    const double height = static_cast<double>(lines.size()) * lineHeight_;
    const QRectF now = Geometry();
    double left = now.left();
    if (alignment_ & Qt::AlignRight) {
        left = now.right() - width;
    } else if (alignment_ & Qt::AlignHCenter) {
        left = now.center().x() - width / 2;
    }
    return {left, now.top(), width, height};
}

QStringList Label::Lines() const {
    return text_.split(QLatin1Char('\r'));
}

QStringList Label::ShownLines() const {
    if (autoSize_) {
        return Lines();
    }
    const QFontMetricsF metrics(twipsFont_);
    QStringList shown;
    for (const QString& line : Lines()) {
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > Width()) {
                shown.push_back(current);
                current = word;
            } else {
                current = longer;
            }
        }
        shown.push_back(current);
    }
    return shown;
}

}  // namespace torvella::forms
