// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Drawing.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "forms/Colour.h"
#include "forms/Twips.h"

namespace torvella::forms {

QRectF Drawing::Line(QPointF fromTwips, QPointF toTwips, QRgb colour) {
    // The pen width is turned into twips when the stroke is made, so a later SetWidth leaves
    // earlier strokes as drawn.
    return Add({false, fromTwips, toTwips, 0.0, colour, widthPixels_ * Twips::kPerPixel});
}

QRectF Drawing::Circle(QPointF centreTwips, double radiusTwips, QRgb colour) {
    // A circle stores its centre in both points; Paint and Bounds use only from.
    return Add(
        {true, centreTwips, centreTwips, radiusTwips, colour, widthPixels_ * Twips::kPerPixel});
}

QRectF Drawing::Clear() {
    // The caller repaints this area, which is where the erased strokes lay.
    const QRectF covered = covered_;
    strokes_.clear();
    covered_ = QRectF();
    return covered;
}

void Drawing::Paint(QPainter& painter) const {
    if (strokes_.empty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const Stroke& stroke : strokes_) {
        // The pen is never thinner than one pixel in twips, so a width of 0 still draws.
        QPen pen(Colour::ToQColor(stroke.colour), std::max(stroke.widthTwips, Twips::kPerPixel));
        // A line ends where its end points say, however wide the pen: a line of no length
        // shows nothing.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        if (stroke.circle) {
            painter.drawEllipse(stroke.from, stroke.radius, stroke.radius);
        } else {
            painter.drawLine(stroke.from, stroke.to);
        }
    }
    painter.restore();
}

QRectF Drawing::Bounds(const Stroke& stroke) const {
    const double margin = std::max(stroke.widthTwips, Twips::kPerPixel);
    const QRectF core =
        stroke.circle ? QRectF(stroke.from.x() - stroke.radius, stroke.from.y() - stroke.radius,
                               2 * stroke.radius, 2 * stroke.radius)
                      : QRectF(stroke.from, stroke.to).normalized();
    // With a margin of 30, a line from (100, 50) to (0, 50) normalizes to x 0..100 at y 50 and
    // grows to x -30..130, y 20..80.
    return core.adjusted(-margin, -margin, margin, margin);
}

QRectF Drawing::Add(const Stroke& stroke) {
    strokes_.push_back(stroke);
    const QRectF bounds = Bounds(stroke);
    // The first stroke sets covered_ and later ones widen it, so Clear can report the area of all
    // of them.
    covered_ = covered_.isNull() ? bounds : covered_.united(bounds);
    return bounds;
}

}  // namespace torvella::forms
