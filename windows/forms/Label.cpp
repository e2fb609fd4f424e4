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

// The base constructor sets the given box first; FittedGeometry then needs text_ and twipsFont_,
// which are initialized before the body runs.
Label::Label(Container& container, QRect twips, QString text, const Font& font, QRgb foreColour,
             Qt::Alignment alignment, bool autoSize)
    : Control(container, twips),
      text_(std::move(text)),
      twipsFont_(font.InTwips()),
      fore_(foreColour),
      alignment_(alignment),
      autoSize_(autoSize) {
    if (autoSize_) {
        SetGeometry(FittedGeometry());
    }
}

void Label::SetText(const QString& text) {
    // Identical text returns without repainting or notifying assistive technology.
    if (text == text_) {
        return;
    }
    text_ = text;
    if (autoSize_) {
        const QRectF fitted = FittedGeometry();
        // A changed box repaints through SetGeometry, old and new rectangles, and returns early so
        // the label is not repainted twice.
        if (fitted != Geometry()) {
            SetGeometry(fitted);
            NotifyAccessible(QAccessible::NameChanged);
            return;
        }
    }
    // Reached for a fixed-size label, or an auto-sized one whose fitted box stayed the same.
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
    // Fixed-size text that does not fit is cut at the box's edges.
    painter.setClipRect(Geometry(), Qt::IntersectClip);
    painter.setFont(twipsFont_);
    // A disabled label shows the player it cannot be used now, as BUILD does during a
    // construction.
    painter.setPen(Responds()
                       ? Colour::ToQColor(fore_)
                       : QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
    if (autoSize_) {
        // Each line is drawn in its own row one font height tall, matching the height that
        // FittedGeometry measured.
        const double lineHeight = QFontMetricsF(twipsFont_).height();
        const QStringList lines = Lines();
        for (qsizetype index = 0; index < lines.size(); ++index) {
            const QRectF row(Left(), Top() + static_cast<double>(index) * lineHeight, Width(),
                             lineHeight);
            painter.drawText(row, static_cast<int>(alignment_ | Qt::AlignTop), lines[index]);
        }
    } else {
        // Turning '\r' into '\n' lets drawText break the lines and wrap each one at spaces inside
        // the box.
        const QString wrapped = Lines().join(QLatin1Char('\n'));
        painter.drawText(Geometry(), static_cast<int>(alignment_ | Qt::TextWordWrap), wrapped);
    }
    painter.restore();
}

QRectF Label::FittedGeometry() const {
    const QFontMetricsF metrics(twipsFont_);
    const QStringList lines = Lines();
    double width = 0;
    for (const QString& line : lines) {
        // The width is that of the widest line, and the height is the line count times the font
        // height: 3 lines of height 300 give 900.
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    const double height = static_cast<double>(lines.size()) * metrics.height();
    const QRectF now = Geometry();
    double left = now.left();
    if (alignment_ & Qt::AlignRight) {
        // A box whose right edge is at 5000 with text 1200 wide gets left 3800. AlignRight is
        // tested before AlignHCenter.
        left = now.right() - width;
    } else if (alignment_ & Qt::AlignHCenter) {
        left = now.center().x() - width / 2;
    }
    return {left, now.top(), width, height};
}

QStringList Label::Lines() const {
    // Empty text still gives one empty line, so an auto-sized label keeps one line of height with
    // zero width.
    return text_.split(QLatin1Char('\r'));
}

}  // namespace torvella::forms
