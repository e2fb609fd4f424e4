// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/Anemone.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "painter/Palette.h"
#include "painter/Ribbon.h"
#include "random/Random.h"

namespace torvella::painter {

// Keeps references only, so the painter and the generator must outlive this object. Every draw
// goes through them in call order.
Anemone::Anemone(QPainter& painter, Random& random) : painter_(painter), random_(random) {}

void Anemone::Bed(const QRectF& area, int count, double scale, const TentacleTone& tone) {
    std::vector<QPointF> bases;
    bases.reserve(static_cast<std::size_t>(count));
    // All base positions are drawn before any tentacle's. Changing the order or the count of draws
    // changes every tentacle painted after it, since one generator feeds all of them.
    for (int index = 0; index < count; ++index) {
        bases.emplace_back(random_.Between(area.left(), area.right()),
                           random_.Between(area.top(), area.bottom()));
    }
    // Sorted by rising y, so bases higher on the canvas are painted first and lower ones cover
    // them.
    std::sort(bases.begin(), bases.end(),
              [](QPointF left, QPointF right) { return left.y() < right.y(); });
    for (const QPointF& base : bases) {
        Tentacle(base, scale * random_.Between(0.7, 1.2), scale * random_.Between(0.14, 0.2), tone);
    }
}

void Anemone::Tentacle(QPointF base, double length, double thickness, const TentacleTone& tone) {
    // The angle is from straight up: 0 points up, and a positive angle leans right, since y grows
    // downward.
    const double angle = tone.sway + random_.Around(0.0, 0.45);
    // With angle 0 the offset is (0, −length), so the tip sits straight above the base.
    const QPointF tip = base + QPointF(std::sin(angle), -std::cos(angle)) * length;
    // The control point is the midpoint pushed sideways by up to about 0.3 of the length, bending
    // the tentacle.
    const QPointF bend = (base + tip) / 2 + QPointF(random_.Around(0.0, length * 0.3), 0);
    const QPainterPath finger = Ribbon::Along(base, bend, tip, thickness, thickness * 0.75);
    // Moves up to 30% of the way toward a pale warm colour, so tentacles in one bed differ
    // slightly.
    const QColor stem = Palette::Mix(tone.stem, QColor(230, 200, 120), random_.Between(0.0, 0.3));
    QLinearGradient body(base, tip);
    // The base end is fully transparent so the tentacle rises out of what lies beneath it. Colour
    // then darkens near the foot and reaches the plain stem at 0.65 and the tip colour at 1.
    body.setColorAt(0.0, Palette::Alpha(Palette::Shade(stem, 0.85), 0.0));
    body.setColorAt(0.12, Palette::Shade(stem, 0.7));
    body.setColorAt(0.3, Palette::Shade(stem, 0.35));
    body.setColorAt(0.65, stem);
    body.setColorAt(0.84, Palette::Mix(stem, tone.tip, 0.6));
    body.setColorAt(1.0, tone.tip);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(body);
    painter_.drawPath(finger);
    // A faint, translucent, round-capped stroke along the upper part, nudged left, reads as light
    // on one side.
    painter_.setPen(QPen(QColor(255, 240, 240, 70), thickness * 0.22, Qt::SolidLine, Qt::RoundCap));
    painter_.setBrush(Qt::NoBrush);
    QPainterPath shine;
    shine.moveTo(Ribbon::PointAt(base, bend, tip, 0.35));
    shine.quadTo(bend + QPointF(-thickness * 0.2, 0), Ribbon::PointAt(base, bend, tip, 0.95));
    painter_.drawPath(shine.translated(-thickness * 0.18, 0));
    // The highlight centre sits up and to the left of the tip. Its radius, 0.55 of the thickness,
    // exceeds the bulb's 0.42, so the rim stays a little lighter than the tip colour.
    QRadialGradient bulb(tip + QPointF(-thickness * 0.15, -thickness * 0.15), thickness * 0.55);
    bulb.setColorAt(0.0, Palette::Light(tone.tip, 0.45));
    bulb.setColorAt(1.0, tone.tip);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(bulb);
    painter_.drawEllipse(tip, thickness * 0.42, thickness * 0.42);
}

}  // namespace torvella::painter
