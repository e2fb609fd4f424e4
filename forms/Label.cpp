// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Label.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <utility>

#include "forms/Colour.h"

namespace torvella::forms {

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

void Label::Paint(QPainter& painter) const {
    if (text_.isEmpty()) {
        return;
    }
    painter.save();
    // Bounded like the repaints, so what a label once drew is always drawn over again.
    painter.setClipRect(PaintedRect(), Qt::IntersectClip);
    painter.setFont(twipsFont_);
    // A disabled label shows the player it cannot be used now, as BUILD does during a
    // construction.
    painter.setPen(Responds()
                       ? Colour::ToQColor(fore_)
                       : QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
    const QFontMetricsF metrics(twipsFont_);
    const QStringList lines = ShownLines();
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

QRectF Label::TextRect() const {
    const QFontMetricsF metrics(twipsFont_);
    const QStringList lines = ShownLines();
    QRectF covered = Geometry();
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const double width = metrics.horizontalAdvance(lines[index]);
        double left = Left();
        if (alignment_ & Qt::AlignRight) {
            left = Geometry().right() - width;
        } else if (alignment_ & Qt::AlignHCenter) {
            left = Geometry().center().x() - width / 2;
        }
        covered = covered.united(QRectF(left, FaceTop(index, metrics), width, metrics.height()));
    }
    return covered;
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
