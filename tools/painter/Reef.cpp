// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/Reef.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "painter/Noise.h"
#include "painter/Palette.h"
#include "painter/Ribbon.h"
#include "painter/Surface.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

// A full circle in radians. Blob divides it into equal spokes. Branch and SoftBranch add a quarter
// of it to their heading to get the sideways direction for a limb's bow.
constexpr double kTurn = 2.0 * std::numbers::pi;

// Angles are measured clockwise from straight up in screen coordinates, where y grows downward.
// Angle 0 moves up by length and angle π/2 moves right. Example: from (10, 10) with angle 0 and
// length 5, the result is (10, 5).
QPointF towards(QPointF from, double angle, double length) {
    return from + QPointF(std::sin(angle) * length, -std::cos(angle) * length);
}

// The table is static, so the returned reference stays valid after the call. Below(6) indexes its
// six entries directly.
const QColor& reefTone(Random& random) {
    static const QColor tones[] = {QColor(206, 96, 128),  QColor(226, 144, 70),
                                   QColor(132, 164, 108), QColor(160, 104, 176),
                                   QColor(214, 182, 120), QColor(236, 196, 90)};
    return tones[random.Below(6)];
}

}  // namespace

// Only references are stored, so the painter, random source and noise must outlive the Reef. Every
// drawing call draws from random_, so the order of calls shapes the picture.
Reef::Reef(QPainter& painter, Random& random, const Noise& noise)
    : painter_(painter), random_(random), noise_(noise) {}

// Places points on the ellipse inscribed in box at equal angles. Each radius is scaled by 1 +
// Around(0, roughness). The points are then joined by quadratic curves that pass through the
// midpoints of neighbouring rim points, with each rim point as the control. Example: Rock's ten
// points at roughness 0.16 give a lumpy ten-lobed ellipse. The random source is passed in, so this
// needs no Reef instance.
QPainterPath Reef::Blob(const QRectF& box, Random& random, double roughness, int points) {
    std::vector<QPointF> rim;
    rim.reserve(static_cast<std::size_t>(points));
    for (int index = 0; index < points; ++index) {
        const double angle = kTurn * index / points;
        const double scale = 1.0 + random.Around(0.0, roughness);
        // Angle 0 lies at the box's right edge. Because y grows downward, angles increase
        // clockwise on screen.
        rim.emplace_back(box.center().x() + std::cos(angle) * box.width() / 2 * scale,
                         box.center().y() + std::sin(angle) * box.height() / 2 * scale);
    }
    QPainterPath path;
    // Indices wrap modulo the rim size, so the last segment closes back to the first midpoint. The
    // rim must hold at least one point for the modulo to be defined.
    const auto middle = [&](std::size_t index) {
        return (rim[index % rim.size()] + rim[(index + 1) % rim.size()]) / 2.0;
    };
    path.moveTo(middle(0));
    // The loop runs rim.size() times. The final index wraps to 0, so the curve ends at middle(0),
    // exactly where it began.
    for (std::size_t index = 1; index <= rim.size(); ++index) {
        path.quadTo(rim[index % rim.size()], middle(index));
    }
    path.closeSubpath();
    return path;
}

// Draws the seabed as one closed shape. A ridge of cubic humps runs along the top of area, and the
// sides and bottom extend 10 px past area so no gap shows at the edges. The shape is filled with a
// noisy shaded surface and dotted with growths. The outline is returned so callers can reuse it,
// for example as a clip or caustic area.
QPainterPath Reef::Ground(const QRectF& area, const QColor& color, double roughness) {
    QPainterPath ridge;
    ridge.moveTo(area.left() - 10, area.bottom() + 10);
    double x = area.left() - 10;
    // Each ridge point lies between area.top() and roughness pixels below it.
    double y = area.top() + random_.Between(0.0, roughness);
    ridge.lineTo(x, y);
    // Each hump advances 4% to 14% of the width. A 1000 px wide area therefore gets roughly 7 to
    // 25 humps.
    while (x < area.right() + 10) {
        const double step = area.width() * random_.Between(0.04, 0.14);
        const double next = area.top() + random_.Between(0.0, roughness);
        // Both control points are lifted by swell above their end heights, so every segment bulges
        // upward into a rounded hump.
        const double swell = roughness * random_.Between(0.1, 0.6);
        ridge.cubicTo(QPointF(x + step * 0.3, y - swell), QPointF(x + step * 0.7, next - swell),
                      QPointF(x + step, next));
        x += step;
        y = next;
    }
    ridge.lineTo(area.right() + 10, area.bottom() + 10);
    ridge.closeSubpath();
    SurfaceStyle style{Palette::Shade(color, 0.35), Palette::Light(color, 0.2)};
    style.scale = 18.0;
    style.topLight = 0.3;
    style.bottomShade = 0.75;
    Surface::Fill(painter_, ridge, noise_, style);
    // Adds one growth patch per 9 px of width, each up to 12% of the area's height. Example: 900
    // px wide gives 100 patches.
    Encrust(ridge, static_cast<int>(area.width() / 9), area.height() * 0.12);
    return ridge;
}

void Reef::Rock(const QRectF& box, const QColor& color) {
    const QPainterPath outline = Blob(box, random_, 0.16, 10);
    SurfaceStyle style{Palette::Shade(color, 0.4), Palette::Light(color, 0.25)};
    // The noise scale grows with the rock's width but never drops below 6.
    style.scale = std::max(6.0, box.width() / 6);
    style.topLight = 0.35;
    style.bottomShade = 0.7;
    Surface::Fill(painter_, outline, noise_, style);
    Pores(outline, static_cast<int>(box.width() * box.height() / 500), color, box.width() / 60);
    Encrust(outline, static_cast<int>(box.width() / 12), box.height() * 0.25);
}

// Soft radial patches are clipped to area. IntersectClip inside save/restore keeps any clip the
// caller already set and removes the added clip afterwards.
void Reef::Encrust(const QPainterPath& area, int count, double size) {
    static const QColor growth[] = {QColor(196, 110, 150), QColor(110, 150, 90),
                                    QColor(200, 150, 110), QColor(150, 110, 170)};
    const QRectF box = area.boundingRect();
    painter_.save();
    painter_.setClipPath(area, Qt::IntersectClip);
    painter_.setPen(Qt::NoPen);
    for (int index = 0; index < count; ++index) {
        // Squaring a value below 1 pulls it toward zero, so patches gather near the top of the
        // box. Lower patches are darkened by up to 60%.
        const double down = std::pow(random_.Unit(), 2.0);
        const QPointF at(random_.Between(box.left(), box.right()), box.top() + down * box.height());
        const double radius = size * random_.Between(0.3, 1.0);
        const QColor tone = Palette::Shade(growth[random_.Below(4)], down * 0.6);
        QRadialGradient patch(at, radius);
        patch.setColorAt(0.0, Palette::Alpha(tone, 0.55));
        patch.setColorAt(1.0, Palette::Alpha(tone, 0.0));
        painter_.setBrush(patch);
        // The ellipse is 1.4 times wider than the gradient radius. Its horizontal ends fall past
        // the transparent stop, so each patch fades out before reaching its side edges.
        painter_.drawEllipse(at, radius * 1.4, radius);
    }
    painter_.restore();
}

// Each pit first gets a light rim ellipse shifted slightly down, then a dark pit drawn over it, so
// a lit lower lip shows below each hole. Pits are placed uniformly in the bounding box and clipped
// to area.
void Reef::Pores(const QPainterPath& area, int count, const QColor& color, double size) {
    const QRectF box = area.boundingRect();
    painter_.save();
    painter_.setClipPath(area, Qt::IntersectClip);
    painter_.setPen(Qt::NoPen);
    const QColor rim = Palette::Alpha(Palette::Light(color, 0.35), 0.5);
    for (int index = 0; index < count; ++index) {
        const QPointF at(random_.Between(box.left(), box.right()),
                         random_.Between(box.top(), box.bottom()));
        // down runs from 0 at the top to 1 at the bottom, so pit shade goes from 0.65 to 0.9.
        // max(1, height) prevents division by zero for a flat area.
        const double down = (at.y() - box.top()) / std::max(1.0, box.height());
        const double radius = size * random_.Between(0.5, 1.2);
        painter_.setBrush(rim);
        painter_.drawEllipse(at + QPointF(0, radius * 0.35), radius, radius * 0.7);
        painter_.setBrush(Palette::Alpha(Palette::Shade(color, 0.65 + 0.25 * down), 0.85));
        painter_.drawEllipse(at, radius, radius * 0.7);
    }
    painter_.restore();
}

// Starts a four-level tree whose first limb is 30% of size long and 8% of size thick. save/restore
// keeps the pens and brushes set by Branch from leaking to the caller.
void Reef::BranchCoral(QPointF base, double size, const QColor& color, double lean) {
    painter_.save();
    Branch(base, lean, size * 0.3, size * 0.08, 4, color);
    painter_.restore();
}

// Each limb is stroked three times along the same curve: a dark outer stroke, a narrower main-tone
// stroke shifted up-left, and a thin highlight shifted further. Together they give a round,
// top-lit look. Higher depth (nearer the base) darkens the tone by 10% per level. Starting from
// depth 4, the tree draws between 31 and 121 limbs.
void Reef::Branch(QPointF from, double angle, double length, double thickness, int depth,
                  const QColor& color) {
    const QPointF to = towards(from, angle, length);
    // The midpoint is pushed sideways by a random amount, so each limb bows instead of running
    // straight.
    const QPointF bow =
        towards((from + to) / 2.0, angle + kTurn / 4, random_.Around(0.0, length * 0.12));
    QPainterPath limb;
    limb.moveTo(from);
    limb.quadTo(bow, to);
    const QColor tone = Palette::Shade(color, 0.1 * depth);
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(QPen(Palette::Shade(tone, 0.3), thickness, Qt::SolidLine, Qt::RoundCap));
    painter_.drawPath(limb);
    painter_.setPen(QPen(tone, thickness * 0.7, Qt::SolidLine, Qt::RoundCap));
    painter_.drawPath(limb.translated(-thickness * 0.12, -thickness * 0.05));
    painter_.setPen(QPen(Palette::Alpha(Palette::Light(color, 0.4), 0.7), thickness * 0.25,
                         Qt::SolidLine, Qt::RoundCap));
    painter_.drawPath(limb.translated(-thickness * 0.25, -thickness * 0.1));
    // Depth 0 ends the recursion with a pale bud at the tip.
    if (depth == 0) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(Palette::Light(color, 0.55));
        painter_.drawEllipse(to, thickness * 0.45, thickness * 0.45);
        return;
    }
    // There is a 30% chance of three forks; otherwise there are two.
    const int forks = random_.Chance(0.3) ? 3 : 2;
    for (int fork = 0; fork < forks; ++fork) {
        // Forks fan symmetrically around the parent. With two forks, the offsets are −0.5 and +0.5
        // times a random 0.35–0.6 rad; with three, they are −1, 0 and +1 times it. Scaling the
        // heading by 0.8 pulls children back toward vertical.
        const double turn = (fork - (forks - 1) / 2.0) * random_.Between(0.35, 0.6);
        Branch(to, angle * 0.8 + turn + random_.Around(0.0, 0.15),
               length * random_.Between(0.7, 0.9), thickness * 0.75, depth - 1, color);
    }
}

// Grows a binary tree of straight lines six levels deep from a nearly upright trunk, giving 127
// lines in all. Pen width falls from 2.9 at the trunk to 0.5 at the tips.
void Reef::FanCoral(QPointF base, double size, const QColor& color) {
    painter_.save();
    FanBranch(base, random_.Around(0.0, 0.15), size * 0.25, 6, color);
    painter_.restore();
}

void Reef::FanBranch(QPointF from, double angle, double length, int depth, const QColor& color) {
    const QPointF to = towards(from, angle, length);
    painter_.setPen(QPen(Palette::Alpha(Palette::Shade(color, 0.05 * depth), 0.85),
                         0.5 + depth * 0.4, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(from, to);
    if (depth == 0) {
        return;
    }
    // side takes only the values −1 and +1, so each line splits into exactly one left and one
    // right child. Each child turns 0.2–0.45 rad and keeps 72–85% of the parent's length.
    for (int side = -1; side <= 1; side += 2) {
        FanBranch(to, angle + side * random_.Between(0.2, 0.45),
                  length * random_.Between(0.72, 0.85), depth - 1, color);
    }
}

// The cubic's control points sit at the top corners, inset by 2% of the width. At its peak the
// curve reaches only three quarters of the way from the bottom to box.top(). Pores are dense, one
// per 40 square pixels. Example: a 36×18 box gets 16 pores of 0.4 px.
void Reef::BoulderCoral(const QRectF& box, const QColor& color) {
    QPainterPath dome;
    dome.moveTo(box.bottomLeft());
    dome.cubicTo(QPointF(box.left() + box.width() * 0.02, box.top()),
                 QPointF(box.right() - box.width() * 0.02, box.top()), box.bottomRight());
    dome.closeSubpath();
    SurfaceStyle style{Palette::Shade(color, 0.3), Palette::Light(color, 0.2)};
    style.scale = std::max(3.0, box.width() / 10);
    style.topLight = 0.4;
    style.bottomShade = 0.65;
    Surface::Fill(painter_, dome, noise_, style);
    Pores(dome, static_cast<int>(box.width() * box.height() / 40), color, box.width() / 90);
}

void Reef::AlgaeTuft(QPointF base, double size, const QColor& color) {
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    // Draws 7 to 12 blades, all starting at base.
    const int blades = 7 + random_.Below(6);
    for (int blade = 0; blade < blades; ++blade) {
        const double angle = random_.Around(0.0, 0.6);
        const double length = size * random_.Between(0.5, 1.0);
        const QPointF tip = towards(base, angle, length);
        QPainterPath stroke;
        stroke.moveTo(base);
        // The control point follows only 30% of the blade's tilt, so blades leave the base nearly
        // upright and curve outward toward their tips.
        stroke.quadTo(towards(base, angle * 0.3, length * 0.6), tip);
        QLinearGradient tone(base, tip);
        tone.setColorAt(0.0, Palette::Shade(color, 0.5));
        tone.setColorAt(1.0, Palette::Light(color, 0.25));
        painter_.setPen(QPen(QBrush(tone), size * 0.05, Qt::SolidLine, Qt::RoundCap));
        painter_.drawPath(stroke);
    }
    painter_.restore();
}

// along runs from 0 at the base to 1 at the top. The tube widens by 14% toward the top. It wobbles
// by 0.16 times the noise value minus 0.5, sampled at base.x so neighbouring tubes differ.
// Example: width 40, along 1 and noise 0.75 give a half width of 20 × 1.14 × 1.04 ≈ 23.7.
double Reef::TubeHalfWidth(QPointF base, double width, double along) const {
    const double wobble = noise_.At(base.x() * 0.37, along * 4.0) - 0.5;
    return width / 2 * (1.0 + 0.14 * along) * (1.0 + 0.16 * wobble);
}

// Samples 15 cross sections from the base up to height. The centre shifts sideways by
// lean·height·along², so the lean grows toward the top. At along = 1 the offset is lean·height.
// The left edge is walked upward and the right edge downward to form one closed polygon.
QPainterPath Reef::TubeOutline(QPointF base, double height, double width, double lean) const {
    const int steps = 14;
    QPolygonF left;
    QPolygonF right;
    for (int step = 0; step <= steps; ++step) {
        const double along = static_cast<double>(step) / steps;
        const double bend = lean * height * along * along;
        const double half = TubeHalfWidth(base, width, along);
        const QPointF centre(base.x() + bend, base.y() - height * along);
        left << centre - QPointF(half, 0);
        right << centre + QPointF(half, 0);
    }
    QPainterPath tube;
    tube.moveTo(left.first());
    for (const QPointF& point : left) {
        tube.lineTo(point);
    }
    for (auto point = right.crbegin(); point != right.crend(); ++point) {
        tube.lineTo(*point);
    }
    tube.closeSubpath();
    return tube;
}

void Reef::TubeSponge(QPointF base, double height, double width, double lean, const QColor& color) {
    const QPainterPath tube = TubeOutline(base, height, width, lean);
    // Matches TubeOutline's centre at along = 1, so the mouth sits exactly on the tube's end.
    const QPointF top(base.x() + lean * height, base.y() - height);
    // Uses the same half-width function at along = 1, so the mouth spans the tube's actual top
    // width.
    const double topWidth = 2 * TubeHalfWidth(base, width, 1.0);
    SurfaceStyle skin{Palette::Shade(color, 0.15), Palette::Light(color, 0.12)};
    skin.scale = width / 4;
    skin.stretchY = 3.0;
    skin.contrast = 0.8;
    skin.topLight = 0.2;
    skin.bottomShade = 0.35;
    skin.roundness = 0.9;
    Surface::Fill(painter_, tube, noise_, skin);
    // Adds one pore per 40 square pixels of the height×width box.
    Pores(tube, static_cast<int>(height * width / 40), color, width / 24);
    painter_.save();
    painter_.setPen(Qt::NoPen);
    // The mouth is an ellipse 30% as tall as wide. It is first painted as a light rim, then an
    // inset dark hollow is drawn over it.
    const QRectF mouth(top.x() - topWidth / 2, top.y() - topWidth * 0.15, topWidth, topWidth * 0.3);
    painter_.setBrush(Palette::Light(color, 0.35));
    painter_.drawEllipse(mouth);
    // The hollow's gradient centre sits below the mouth's centre, so the far inner wall at the
    // back stays lighter.
    QRadialGradient hollow(mouth.center() + QPointF(0, mouth.height() * 0.25),
                           mouth.width() * 0.45);
    hollow.setColorAt(0.0, Palette::Shade(color, 0.92));
    hollow.setColorAt(0.75, Palette::Shade(color, 0.7));
    hollow.setColorAt(1.0, Palette::Shade(color, 0.4));
    painter_.setBrush(hollow);
    // The inset is larger at the top (14%) than at the bottom (8%), so the lit rim shows thicker
    // along the back edge.
    painter_.drawEllipse(mouth.adjusted(mouth.width() * 0.08, mouth.height() * 0.14,
                                        -mouth.width() * 0.08, -mouth.height() * 0.08));
    painter_.restore();
}

void Reef::SoftCoral(QPointF base, double size, const QColor& color) {
    painter_.save();
    // Draws two or three stems, fanned with the same symmetric offsets as Branch's forks. Each
    // stem starts a three-level SoftBranch tree.
    const int stems = 2 + random_.Below(2);
    for (int stem = 0; stem < stems; ++stem) {
        const double spread = (stem - (stems - 1) / 2.0) * random_.Between(0.35, 0.6);
        SoftBranch(base, spread + random_.Around(0.0, 0.15), size * random_.Between(0.18, 0.26), 3,
                   color);
    }
    painter_.restore();
}

// Each limb is a translucent ribbon tapering to 70% of its start width. Width runs from 11.6 at
// depth 3 down to 2 at depth 0. The colour is blended 50% toward near-white at the base and 30% at
// the tip.
void Reef::SoftBranch(QPointF from, double angle, double length, int depth, const QColor& color) {
    const QPointF to = towards(from, angle, length);
    const QPointF bend =
        towards((from + to) / 2.0, angle + kTurn / 4, random_.Around(0.0, length * 0.15));
    const double width = 2.0 + depth * 3.2;
    QLinearGradient stem(from, to);
    stem.setColorAt(0.0, Palette::Alpha(Palette::Mix(color, QColor(255, 240, 240), 0.5), 0.55));
    stem.setColorAt(1.0, Palette::Alpha(Palette::Mix(color, QColor(255, 240, 240), 0.3), 0.7));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(stem);
    painter_.drawPath(Ribbon::Along(from, bend, to, width, width * 0.7));
    // Tip limbs end in a full polyp cluster. Depth-1 limbs also carry a smaller cluster at their
    // midpoint. All other depths fork into 2 or 3 children, with the heading scaled by 0.6 to
    // straighten them.
    if (depth == 0) {
        PolypCluster(to, length * 0.85, color);
        return;
    }
    if (depth == 1) {
        PolypCluster(Ribbon::PointAt(from, bend, to, 0.5), length * 0.45, color);
    }
    const int forks = 2 + random_.Below(2);
    for (int fork = 0; fork < forks; ++fork) {
        const double turn = (fork - (forks - 1) / 2.0) * random_.Between(0.4, 0.75);
        SoftBranch(to, angle * 0.6 + turn, length * random_.Between(0.55, 0.85), depth - 1, color);
    }
}

// Draws 26 buds inside a flattened disc within 75% of radius. Taking the square root of the random
// distance spreads buds evenly over the area instead of crowding the centre.
void Reef::PolypCluster(QPointF centre, double radius, const QColor& color) {
    painter_.setPen(Qt::NoPen);
    const int count = 26;
    for (int index = 0; index < count; ++index) {
        const double angle = random_.Between(0.0, kTurn);
        const double distance = radius * std::sqrt(random_.Unit()) * 0.75;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle) * 0.85) * distance;
        const double size = radius * random_.Between(0.09, 0.17);
        // lift would be 1 at the top edge of the radius and 0 at the bottom, so upper buds mix
        // toward the lit tone. Buds stay within about 0.64 of radius vertically, so lift falls
        // between about 0.18 and 0.82.
        const double lift = 1.0 - (at.y() - centre.y() + radius) / (2 * radius);
        const QColor tone =
            Palette::Mix(Palette::Shade(color, 0.35), Palette::Light(color, 0.2), lift);
        // The gradient centre is moved up-left of the bud, so each bud's highlight faces the light
        // above.
        QRadialGradient bud(at - QPointF(size * 0.3, size * 0.4), size * 1.2);
        bud.setColorAt(0.0, Palette::Light(tone, 0.45));
        bud.setColorAt(0.6, tone);
        bud.setColorAt(1.0, Palette::Shade(tone, 0.4));
        painter_.setBrush(bud);
        painter_.drawEllipse(at, size, size);
    }
}

// Bases may fall up to 10 px past either side of band.
void Reef::Bank(const QRectF& band, int count, double scale) {
    std::vector<QPointF> bases;
    bases.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        bases.emplace_back(random_.Between(band.left() - 10, band.right() + 10),
                           random_.Between(band.top(), band.bottom()));
    }
    // Sorting by y draws upper, farther items first, so lower ones overlap them.
    std::sort(bases.begin(), bases.end(),
              [](const QPointF& left, const QPointF& right) { return left.y() < right.y(); });
    for (const QPointF& base : bases) {
        // Size runs from 0.6×scale at the band's top to 1.2×scale at its bottom, times a random
        // 0.7–1.2. Example: scale 50 at mid-band gives 45 before the random factor.
        const double nearness = (base.y() - band.top()) / std::max(1.0, band.height());
        BankItem(base, scale * (0.6 + 0.6 * nearness) * random_.Between(0.7, 1.2));
    }
}

// Each of the six kinds has equal odds; value 5 falls to the rock default. Algae and rocks ignore
// the random tone and use fixed colours. The boulder's box rests its bottom on base. The rock's
// box reaches 0.1×size below base.
void Reef::BankItem(QPointF base, double size) {
    const QColor tone = reefTone(random_);
    switch (random_.Below(6)) {
        case 0:
            BranchCoral(base, size, tone, random_.Around(0.0, 0.3));
            break;
        case 1:
            FanCoral(base, size * 1.2, tone);
            break;
        case 2:
            BoulderCoral(
                QRectF(base.x() - size * 0.45, base.y() - size * 0.45, size * 0.9, size * 0.45),
                tone);
            break;
        case 3:
            AlgaeTuft(base, size * 0.5, QColor(120, 160, 80));
            break;
        case 4:
            SoftCoral(base, size * 0.8, tone);
            break;
        default:
            Rock(QRectF(base.x() - size * 0.5, base.y() - size * 0.35, size, size * 0.45),
                 QColor(96, 88, 100));
            break;
    }
}

}  // namespace torvella::painter
