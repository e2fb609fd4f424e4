// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/Ribbon.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace torvella::painter {

// Evaluates the quadratic Bézier with bend as its control point. t = 0 gives from, t = 1 gives to,
// and t = 0.5 gives (from + 2·bend + to)/4.
QPointF Ribbon::PointAt(QPointF from, QPointF bend, QPointF to, double t) {
    return from * ((1 - t) * (1 - t)) + bend * (2 * (1 - t) * t) + to * (t * t);
}

// Samples 13 points along the curve. At each point, two samples 0.02 apart in t, clamped to [0,
// 1], give the tangent and hence a unit normal. Width is interpolated linearly from startWidth to
// endWidth. The left edge is walked forward and the right edge backward to close one outline.
QPainterPath Ribbon::Along(QPointF from, QPointF bend, QPointF to, double startWidth,
                           double endWidth) {
    const int steps = 12;
    QPolygonF left;
    QPolygonF right;
    for (int step = 0; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        const QPointF point = PointAt(from, bend, to, t);
        const QPointF ahead = PointAt(from, bend, to, std::min(1.0, t + 0.02)) -
                              PointAt(from, bend, to, std::max(0.0, t - 0.02));
        // The 1e-6 floor avoids dividing by zero when all three points coincide.
        const double length = std::max(1e-6, std::hypot(ahead.x(), ahead.y()));
        const QPointF normal(-ahead.y() / length, ahead.x() / length);
        const double half = (startWidth + (endWidth - startWidth) * t) / 2;
        left << point + normal * half;
        right << point - normal * half;
    }
    QPainterPath ribbon;
    ribbon.moveTo(left.first());
    for (const QPointF& point : left) {
        ribbon.lineTo(point);
    }
    for (auto point = right.crbegin(); point != right.crend(); ++point) {
        ribbon.lineTo(*point);
    }
    ribbon.closeSubpath();
    return ribbon;
}

}  // namespace torvella::painter
