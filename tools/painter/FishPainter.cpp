// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/FishPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "painter/Palette.h"
#include "painter/Ribbon.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

// Landmarks on the unit fish's x axis: the nose sits at +0.5, the tail tip at -0.52, and kPeduncle
// is where the body outline meets every tail shape.
constexpr double kNose = 0.5;
constexpr double kPeduncle = -0.34;
constexpr double kTailTip = -0.52;

double halfDepth(const FishLook& look) {
    return look.depth / 2.0;
}

// The 0.13 floor keeps a readable tail on shallow fish: depth 0.2 gives 0.1 * 0.95 = 0.095, which
// is lifted to 0.13.
double tailHalfHeight(const FishLook& look) {
    return std::max(halfDepth(look) * 0.95, 0.13);
}

}  // namespace

FishPainter::FishPainter(QPainter& painter) : painter_(painter) {}

// Scaling by pose.length makes one unit that many pixels, the negative x scale mirrors a
// left-facing fish, and rotation turns it by heading degrees about pose.centre. Layers are painted
// back to front, fins first so that the body hides their roots, and each step leaves the pen at
// NoPen for the next fill.
void FishPainter::Paint(const FishLook& look, const FishPose& pose) {
    painter_.save();
    painter_.translate(pose.centre);
    painter_.rotate(pose.heading);
    painter_.scale(pose.facingLeft ? -pose.length : pose.length, pose.length);
    painter_.setPen(Qt::NoPen);
    const QPainterPath body = BodyPath(look);
    const bool detailed = pose.length >= 60.0;
    PaintFins(look, detailed);
    PaintBody(look, body);
    PaintMarkings(look, body);
    PaintModelling(look, body);
    PaintRimLight(look, body);
    PaintFace(look);
    PaintPennant(look);
    painter_.restore();
}

// All poses are drawn first, then painted in order of rising nearness so that near fish cover far
// ones. Each fish fades toward plan.water by farFade * (1 - nearness): with farFade 0.6, nearness
// 0.25 fades by 0.45 and nearness 1 does not fade at all.
void FishPainter::School(const FishLook& look, const SchoolPlan& plan, Random& random) {
    struct Member {
        FishPose pose;
        double nearness = 0.0;
    };
    std::vector<Member> members;
    members.reserve(static_cast<std::size_t>(plan.count));
    for (int index = 0; index < plan.count; ++index) {
        const double nearness = random.Unit();
        members.push_back({PoseAlong(plan, random, nearness), nearness});
    }
    std::sort(members.begin(), members.end(), [](const Member& left, const Member& right) {
        return left.nearness < right.nearness;
    });
    for (const Member& member : members) {
        Paint(FadedInto(look, plan.water, plan.farFade * (1.0 - member.nearness)), member.pose);
    }
}

// The fish's direction comes from a central difference over t ± 0.01, clamped at the ends. across
// is that direction's unit normal, and fish scatter along it within plan.thickness.
FishPose FishPainter::PoseAlong(const SchoolPlan& plan, Random& random, double nearness) {
    const double t = random.Unit();
    const QPointF onPath = Ribbon::PointAt(plan.from, plan.bend, plan.to, t);
    const QPointF ahead = Ribbon::PointAt(plan.from, plan.bend, plan.to, std::min(1.0, t + 0.01)) -
                          Ribbon::PointAt(plan.from, plan.bend, plan.to, std::max(0.0, t - 0.01));
    const double length = std::max(1e-6, std::hypot(ahead.x(), ahead.y()));
    const QPointF across(-ahead.y() / length, ahead.x() / length);
    // Three uniform draws are centred and scaled into -1..1 with most values near 0, so the school
    // is densest along its path: three draws of 0.5 give 0, and three of 1 give 1.
    const double spread = (random.Unit() + random.Unit() + random.Unit() - 1.5) / 1.5;
    // At t = 0 or t = 1 the fish spread over 0.55 of the thickness, and at t = 0.5 over all of it.
    const double taper = 0.55 + 0.45 * std::sin(std::numbers::pi * t);
    FishPose pose;
    pose.centre = onPath + across * (spread * plan.thickness * taper / 2) +
                  QPointF(random.Around(0.0, plan.length * 0.5), 0.0);
    pose.length = plan.length * (0.5 + 0.5 * nearness) * random.Between(0.9, 1.1);
    pose.facingLeft = ahead.x() < 0;
    // Paint mirrors x for a left-facing fish, so heading is measured from the flipped direction: a
    // tangent of (-1, 0) becomes nose (1, 0) and heading 0, and the mirror then points the fish
    // left.
    const QPointF nose = pose.facingLeft ? -ahead : ahead;
    pose.heading =
        std::atan2(nose.y(), nose.x()) * 180.0 / std::numbers::pi + random.Around(0.0, 6.0);
    return pose;
}

FishLook FishPainter::FadedInto(const FishLook& look, const QColor& water, double amount) {
    FishLook faded = look;
    const auto fade = [&](QColor& color) {
        const int alpha = color.alpha();
        color = Palette::Mix(color, water, amount);
        color.setAlpha(alpha);
    };
    fade(faded.back);
    fade(faded.belly);
    fade(faded.fin);
    fade(faded.finEdge);
    fade(faded.pennantColor);
    fade(faded.patch);
    fade(faded.linework);
    for (FishBand& band : faded.bands) {
        fade(band.color);
        fade(band.edge);
    }
    for (FishStreak& streak : faded.streaks) {
        fade(streak.color);
    }
    faded.sheen *= 1.0 - amount;
    return faded;
}

// The outline runs from the nose over the back to a short vertical seam at kPeduncle, then under a
// belly that reaches only 0.95 of the half depth. The seam's half height is half * 0.3, capped at
// 0.06: depth 0.38 gives 0.057.
QPainterPath FishPainter::BodyPath(const FishLook& look) {
    const double half = halfDepth(look);
    const double wrist = std::min(half * 0.3, 0.06);
    QPainterPath body;
    body.moveTo(kNose, 0.02);
    body.cubicTo(0.46, -half * 0.4, 0.3, -half, 0.06, -half);
    body.cubicTo(-0.16, -half, -0.27, -half * 0.45, kPeduncle, -wrist);
    body.lineTo(kPeduncle, wrist);
    body.cubicTo(-0.27, half * 0.45, -0.12, half * 0.95, 0.06, half * 0.95);
    body.cubicTo(0.3, half * 0.95, 0.47, half * 0.5, kNose, 0.02);
    body.closeSubpath();
    return body;
}

// The tail starts 0.03 ahead of kPeduncle so it overlaps the seam, and the body fill painted later
// covers the join. Forked pulls the middle of the trailing edge forward to -0.44, and Rounded
// closes through a single point at the tip.
QPainterPath FishPainter::TailPath(const FishLook& look) {
    const double spread = tailHalfHeight(look);
    const double wrist = std::min(halfDepth(look) * 0.3, 0.06);
    QPainterPath tail;
    tail.moveTo(kPeduncle + 0.03, -wrist);
    switch (look.tail) {
        case FishTail::Forked:
            tail.quadTo(-0.42, -spread * 0.45, kTailTip, -spread);
            tail.quadTo(-0.44, 0.0, kTailTip, spread);
            tail.quadTo(-0.42, spread * 0.45, kPeduncle + 0.03, wrist);
            break;
        case FishTail::Rounded:
            tail.cubicTo(-0.42, -spread * 0.9, kTailTip - 0.02, -spread * 0.8, kTailTip, 0.0);
            tail.cubicTo(kTailTip - 0.02, spread * 0.8, -0.42, spread * 0.9, kPeduncle + 0.03,
                         wrist);
            break;
        case FishTail::Square:
            tail.quadTo(-0.42, -spread * 0.6, kTailTip, -spread * 0.85);
            tail.quadTo(-0.49, 0.0, kTailTip, spread * 0.85);
            tail.quadTo(-0.42, spread * 0.6, kPeduncle + 0.03, wrist);
            break;
    }
    tail.closeSubpath();
    return tail;
}

// A larger dorsalSail makes the fin both taller and longer, with its trailing point reaching x =
// -0.33 - sail * 1.3.
QPainterPath FishPainter::DorsalPath(const FishLook& look) {
    const double half = halfDepth(look);
    const double sail = look.dorsalSail;
    QPainterPath fin;
    fin.moveTo(0.2, -half * 0.92);
    fin.cubicTo(0.08, -half - 0.06 - sail * 0.55, -0.12, -half - 0.05 - sail * 0.6,
                -0.33 - sail * 0.8, -half * 0.7 - sail * 0.3);
    fin.lineTo(-0.33 - sail * 1.3, -half * 0.72 - sail * 0.2);
    fin.lineTo(-0.33 - sail * 0.8, -half * 0.68 - sail * 0.28);
    fin.quadTo(-0.3, -half * 0.45, -0.3, -half * 0.3);
    fin.closeSubpath();
    return fin;
}

QPainterPath FishPainter::AnalPath(const FishLook& look) {
    const double half = halfDepth(look);
    const double sail = look.analSail;
    QPainterPath fin;
    fin.moveTo(0.02, half * 0.9);
    fin.cubicTo(-0.06, half + 0.03 + sail * 0.55, -0.18, half + sail * 0.6, -0.32 - sail * 0.8,
                half * 0.7 + sail * 0.3);
    fin.lineTo(-0.32 - sail * 1.3, half * 0.72 + sail * 0.2);
    fin.lineTo(-0.32 - sail * 0.8, half * 0.68 + sail * 0.28);
    fin.quadTo(-0.3, half * 0.4, -0.3, half * 0.3);
    fin.closeSubpath();
    return fin;
}

// All three fins share one vertical gradient, running from the top of the dorsal sail to the
// bottom of the anal sail. roots pairs with fins by index and gives each fan of rays its centre.
void FishPainter::PaintFins(const FishLook& look, bool detailed) {
    const double half = halfDepth(look);
    QLinearGradient finShade(0, -half - look.dorsalSail, 0, half + look.analSail);
    finShade.setColorAt(0.0, Palette::Light(look.fin, 0.15));
    finShade.setColorAt(1.0, Palette::Shade(look.fin, 0.25));
    QPen edge(look.finEdge, 0.012);
    edge.setJoinStyle(Qt::RoundJoin);
    const QPainterPath fins[] = {TailPath(look), DorsalPath(look), AnalPath(look)};
    const QPointF roots[] = {QPointF(-0.3, 0.0), QPointF(0.0, 0.0), QPointF(-0.05, 0.0)};
    for (std::size_t index = 0; index < 3; ++index) {
        painter_.setPen(look.finEdge.alpha() > 0 ? edge : QPen(Qt::NoPen));
        painter_.setBrush(finShade);
        painter_.drawPath(fins[index]);
        if (detailed) {
            PaintFinRays(fins[index], roots[index], Palette::Shade(look.fin, 0.45));
        }
    }
    painter_.setPen(Qt::NoPen);
}

// Eighteen lines radiate from root, each 1.2 units long so that it crosses any fin outline; the
// clip keeps only the parts inside the fin.
void FishPainter::PaintFinRays(const QPainterPath& fin, QPointF root, const QColor& color) {
    painter_.save();
    painter_.setClipPath(fin, Qt::IntersectClip);
    painter_.setPen(QPen(Palette::Alpha(color, 0.35), 0.006));
    const int rays = 18;
    for (int ray = 0; ray < rays; ++ray) {
        const double angle = std::numbers::pi * 2.0 * ray / rays;
        painter_.drawLine(root, root + QPointF(std::cos(angle), std::sin(angle)) * 1.2);
    }
    painter_.restore();
}

// The body outline is stroked 0.012 lower while clipped to the body. The lowered back contour
// shows as a thin light line under the top edge, and most of the lowered belly contour falls
// outside and is clipped away. The line's alpha is 70 * sheen.
void FishPainter::PaintRimLight(const FishLook& look, const QPainterPath& body) {
    painter_.save();
    painter_.setClipPath(body, Qt::IntersectClip);
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(QPen(QColor(255, 255, 255, static_cast<int>(70 * look.sheen)), 0.02));
    painter_.drawPath(body.translated(0.0, 0.012));
    painter_.restore();
}

void FishPainter::PaintBody(const FishLook& look, const QPainterPath& body) {
    const double half = halfDepth(look);
    QLinearGradient skin(0, -half, 0, half);
    skin.setColorAt(0.0, look.back);
    skin.setColorAt(0.45, Palette::Mix(look.back, look.belly, 0.6));
    skin.setColorAt(1.0, look.belly);
    painter_.setBrush(skin);
    painter_.drawPath(body);
}

// Everything here is clipped to the body, so streaks and bands may overshoot it. A streak is
// centred at offset * depth and is 2 * thickness * half tall: offset -0.02 and thickness 0.05 on
// depth 0.3 give a strip centred at -0.006 and 0.015 tall. The patch scale stretches the glow
// vertically about its own centre.
void FishPainter::PaintMarkings(const FishLook& look, const QPainterPath& body) {
    painter_.save();
    painter_.setClipPath(body, Qt::IntersectClip);
    const double half = halfDepth(look);
    for (const FishStreak& streak : look.streaks) {
        const double y = streak.offset * look.depth;
        painter_.setBrush(streak.color);
        painter_.drawRect(
            QRectF(-0.5, y - streak.thickness * half, 1.1, 2 * streak.thickness * half));
    }
    for (const FishBand& band : look.bands) {
        PaintBand(look, band);
    }
    if (look.linework.alpha() > 0) {
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(QPen(look.linework, 0.008));
        for (double x = -0.3; x < 0.3; x += 0.07) {
            painter_.drawArc(QRectF(x, -half * 1.2, 0.22, half * 2.4), 100 * 16, 160 * 16);
        }
        painter_.setPen(Qt::NoPen);
    }
    if (look.patch.alpha() > 0) {
        QRadialGradient glow(look.patchCentre, look.patchRadius);
        glow.setColorAt(0.0, look.patch);
        glow.setColorAt(0.7, look.patch);
        glow.setColorAt(1.0, Palette::Alpha(look.patch, 0.0));
        painter_.translate(look.patchCentre);
        painter_.scale(1.0, look.patchTallness);
        painter_.translate(-look.patchCentre);
        painter_.setBrush(glow);
        painter_.drawEllipse(look.patchCentre, look.patchRadius, look.patchRadius);
    }
    painter_.restore();
}

// slant moves the top of the strip forward and its bottom back by slant * reach, and bow pulls
// both side edges back at the midline. With both at 0, position 0.1 and width 0.08 give a straight
// strip from 0.06 to 0.14.
void FishPainter::PaintBand(const FishLook& look, const FishBand& band) {
    const double reach = halfDepth(look) + look.dorsalSail + 0.1;
    const double shift = band.slant * reach;
    const double front = band.position + band.width / 2;
    const double back = band.position - band.width / 2;
    QPainterPath strip;
    strip.moveTo(back + shift, -reach);
    strip.lineTo(front + shift, -reach);
    strip.quadTo(front - band.bow, 0.0, front - shift, reach);
    strip.lineTo(back - shift, reach);
    strip.quadTo(back - band.bow, 0.0, back + shift, -reach);
    strip.closeSubpath();
    painter_.setPen(band.edge.alpha() > 0 ? QPen(band.edge, band.edgeWidth) : QPen(Qt::NoPen));
    painter_.setBrush(band.color);
    painter_.drawPath(strip);
    painter_.setPen(Qt::NoPen);
}

// The overlay is white at the top with alpha 90 * sheen, clear between 0.35 and 0.7, and dark up
// to alpha 110 at the belly. drawArc with 90 and 180 degrees draws the gill line as the left half
// of an ellipse.
void FishPainter::PaintModelling(const FishLook& look, const QPainterPath& body) {
    const double half = halfDepth(look);
    QLinearGradient round(0, -half, 0, half);
    round.setColorAt(0.0, QColor(255, 255, 255, static_cast<int>(90 * look.sheen)));
    round.setColorAt(0.35, QColor(255, 255, 255, 0));
    round.setColorAt(0.7, QColor(0, 10, 30, 0));
    round.setColorAt(1.0, QColor(0, 10, 30, 110));
    painter_.setBrush(round);
    painter_.drawPath(body);
    QPen outline(Palette::Alpha(Palette::Shade(look.back, 0.5), 0.6), 0.008);
    painter_.setPen(outline);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(body);
    painter_.setPen(QPen(Palette::Alpha(Palette::Shade(look.back, 0.4), 0.5), 0.01));
    painter_.drawArc(QRectF(0.18, -half * 0.75, 0.16, half * 1.5), 90 * 16, 180 * 16);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Palette::Alpha(Palette::Light(look.fin, 0.15), 0.45));
    QPainterPath pectoral;
    pectoral.moveTo(0.2, half * 0.15);
    pectoral.quadTo(0.06, half * 0.05, -0.02, half * 0.45);
    pectoral.quadTo(0.1, half * 0.45, 0.2, half * 0.3);
    painter_.drawPath(pectoral);
}

void FishPainter::PaintPennant(const FishLook& look) {
    if (look.pennant <= 0.0) {
        return;
    }
    const double half = halfDepth(look);
    QPainterPath streamer;
    streamer.moveTo(0.12, -half * 0.95);
    streamer.cubicTo(0.0, -half - look.pennant * 0.5, -0.25, -half - look.pennant * 0.9,
                     -0.55 - look.pennant * 0.5, -half - look.pennant * 0.75);
    streamer.cubicTo(-0.25, -half - look.pennant * 0.75, -0.02, -half - look.pennant * 0.35, 0.02,
                     -half * 0.95);
    streamer.closeSubpath();
    painter_.setBrush(look.pennantColor);
    painter_.drawPath(streamer);
}

// The pupil's radius is 1/1.3 of the iris disc, about 77 percent, so only the outer band of the
// iris gradient shows around it.
void FishPainter::PaintFace(const FishLook& look) {
    const double half = halfDepth(look);
    const QPointF eye(0.36, -half * 0.3);
    const double radius = look.eyeRadius;
    QRadialGradient iris(eye, radius * 1.3);
    iris.setColorAt(0.6, Palette::Mix(look.back, QColor(220, 190, 110), 0.5));
    iris.setColorAt(1.0, Palette::Shade(look.back, 0.3));
    painter_.setBrush(iris);
    painter_.drawEllipse(eye, radius * 1.3, radius * 1.3);
    painter_.setBrush(QColor(8, 8, 12));
    painter_.drawEllipse(eye, radius, radius);
    painter_.setBrush(QColor(255, 255, 255, 200));
    painter_.drawEllipse(eye + QPointF(radius * 0.3, -radius * 0.35), radius * 0.32, radius * 0.32);
    painter_.setPen(QPen(Palette::Alpha(Palette::Shade(look.back, 0.6), 0.8), 0.012, Qt::SolidLine,
                         Qt::RoundCap));
    painter_.drawLine(QPointF(kNose - 0.005, 0.02), QPointF(kNose - 0.06, 0.035));
    painter_.setPen(Qt::NoPen);
}

}  // namespace torvella::painter
