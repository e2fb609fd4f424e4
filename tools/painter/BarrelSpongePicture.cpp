// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/BarrelSpongePicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "painter/Backdrop.h"
#include "painter/Reef.h"
#include "painter/Scene.h"
#include "painter/Surface.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

// The ground band runs from 74% of the height to the bottom. The far bank lies between 60% and
// 70%.
const BackdropSettings kBarrelSpongeBackdrop{
    Palette::OpenWater(), Sunlight{0.5, 9, 0.24}, 0.4,
    FarLayer{4, 1.0, {}, FarBank{{0.6, 0.1}, 20, 40}},
    ReefGround{{0.74, 0.26}, QColor(104, 94, 102), 24, 0.25, 24}};

// The mouth ellipse's half-height as a fraction of the lip's half-width, so the opening is a flat
// oval.
constexpr double kMouthDepth = 0.2;

}  // namespace

BarrelSpongePicture::BarrelSpongePicture() : Artwork(GameArt::kBuildings[6]) {}

// A barrel sponge widens from a narrow foot like a vase and flares a little at the lip.
double BarrelSpongePicture::HalfWidth(const Barrel& barrel, double along) {
    // The swell peaks at mid-height and is zero at both ends. At the foot the half-width is 0.5 of
    // half the barrel's width, at mid-height 0.5 + 0.34 + 0.08 = 0.92, and at the lip 0.98.
    const double swell = std::sin(std::numbers::pi * along) * 0.08;
    return barrel.width / 2 * (0.5 + 0.48 * std::sqrt(along) + swell);
}

QPainterPath BarrelSpongePicture::Outline(const Barrel& barrel) {
    // Twenty steps give 21 points per side, from the foot to the lip.
    const int steps = 20;
    QPolygonF left;
    QPolygonF right;
    for (int step = 0; step <= steps; ++step) {
        const double along = static_cast<double>(step) / steps;
        const QPointF centre = barrel.base - QPointF(0, barrel.height * along);
        const double half = HalfWidth(barrel, along);
        // The lumps reach 1.2% of the width. Their phase comes from the base's coordinates, so two
        // barrels in different places get different lumps.
        const double lumpLeft = std::sin(along * 23.0 + barrel.base.x()) * barrel.width * 0.012;
        const double lumpRight = std::sin(along * 19.0 + barrel.base.y()) * barrel.width * 0.012;
        left << centre - QPointF(half + lumpLeft, 0);
        right << centre + QPointF(half + lumpRight, 0);
    }
    QPainterPath body;
    body.moveTo(left.first());
    for (const QPointF& point : left) {
        body.lineTo(point);
    }
    // The right side is walked in reverse, from lip to foot, so the polygon closes without
    // crossing itself.
    for (auto point = right.crbegin(); point != right.crend(); ++point) {
        body.lineTo(*point);
    }
    body.closeSubpath();
    return body;
}

void BarrelSpongePicture::PaintBarrel(Scene& scene, const Barrel& barrel) {
    const QPainterPath body = Outline(barrel);
    // The shadow goes down before the body so the body covers its middle.
    scene.ContactShadow(
        QRectF(barrel.base.x() - barrel.width * 0.7, barrel.base.y() - 10, barrel.width * 1.4, 24),
        0.8);
    SurfaceStyle skin{Palette::Mix(barrel.colour, QColor(200, 64, 8), 0.35),
                      Palette::Mix(barrel.colour, QColor(255, 206, 120), 0.4)};
    skin.scale = barrel.width / 24;
    skin.contrast = 1.1;
    skin.topLight = 0.1;
    skin.bottomShade = 0.35;
    skin.roundness = 0.6;
    Surface::Fill(scene.Painter(), body, scene.NoiseField(), skin);
    // The ribs, then the pores, then the mouth: the mouth comes last so its rim lies over the tops
    // of the ribs.
    PaintRibs(scene, barrel, body);
    Reef pits(scene.Painter(), scene.RandomStream(), scene.NoiseField());
    // The pore count grows with the area: a barrel 400 wide and 300 tall gets 750.
    pits.Pores(body, static_cast<int>(barrel.width * barrel.height / 160), barrel.colour,
               barrel.width / 80);
    PaintMouth(scene, barrel);
}

// Ribs run up the flank as rows of knobs beside shaded grooves, squeezed toward the edges the
// way a ribbed cylinder foreshortens.
void BarrelSpongePicture::PaintRibs(Scene& scene, const Barrel& barrel, const QPainterPath& body) {
    QPainter& painter = scene.Painter();
    Random& random = scene.RandomStream();
    const QColor groove = Palette::Mix(barrel.colour, QColor(140, 30, 6), 0.7);
    const QColor crest = Palette::Mix(barrel.colour, QColor(255, 210, 140), 0.45);
    painter.save();
    painter.setClipPath(body);
    painter.setPen(Qt::NoPen);
    const int ribs = 9;
    // Ribs 1 to 8 of 9 are drawn. Ribs 0 and 9 would sit at cos of 0 and pi, exactly on the
    // silhouette. Rib 1 lands near 0.94 of the half-width, with an edge value of 0.06 and a
    // breadth of 0.065 × 0.41 of the width. A central rib, with edge near 1, is about 3.3 times
    // broader.
    for (int rib = 1; rib < ribs; ++rib) {
        const double across = std::cos(std::numbers::pi * (rib + random.Around(0.0, 0.15)) / ribs);
        const double edge = 1.0 - std::abs(across);
        const double breadth = barrel.width * 0.065 * (0.35 + edge);
        QPainterPath ridge;
        for (int step = 0; step <= 24; ++step) {
            const double along = step / 24.0;
            const double half = HalfWidth(barrel, along);
            // The noise is taken about 0.5 and scaled by the edge value, so ribs near the
            // silhouette stay nearly straight while central ones wander.
            const double zigzag =
                (scene.NoiseField().At(rib * 3.1, along * 7.0) - 0.5) * half * 0.5;
            const QPointF at(barrel.base.x() + across * half + zigzag * edge,
                             barrel.base.y() - barrel.height * along);
            if (step == 0) {
                ridge.moveTo(at);
            } else {
                ridge.lineTo(at);
            }
        }
        painter.setBrush(Qt::NoBrush);
        // A broad faint groove shadow sits 0.8 breadth to the right and a narrow darker one at
        // 0.9. The crest is pushed 0.1 to the left, so the light falls on the left flank of each
        // rib.
        painter.setPen(
            QPen(Palette::Alpha(groove, 0.18), breadth * 1.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(ridge.translated(breadth * 0.8, 0));
        painter.setPen(
            QPen(Palette::Alpha(groove, 0.5), breadth * 0.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(ridge.translated(breadth * 0.9, 0));
        painter.setPen(
            QPen(Palette::Alpha(crest, 0.55), breadth * 0.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(ridge.translated(-breadth * 0.1, 0));
        painter.setPen(Qt::NoPen);
        // Ten knobs land at random points along the ridge, each taller than it is wide.
        for (int knob = 0; knob < 10; ++knob) {
            const QPointF at = ridge.pointAtPercent(random.Unit());
            const double size = breadth * random.Between(0.4, 0.8);
            painter.setBrush(Palette::Alpha(crest, 0.5));
            painter.drawEllipse(at, size, size * 1.3);
        }
    }
    painter.restore();
}

void BarrelSpongePicture::PaintMouth(Scene& scene, const Barrel& barrel) {
    QPainter& painter = scene.Painter();
    // HalfWidth at 1.0 matches the outline's top edge, so the mouth sits exactly on the lip.
    const double half = HalfWidth(barrel, 1.0);
    const QPointF lip = barrel.base - QPointF(0, barrel.height);
    const QRectF rim(lip.x() - half, lip.y() - half * kMouthDepth, half * 2,
                     half * kMouthDepth * 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Mix(barrel.colour, QColor(255, 210, 140), 0.4));
    // The lip blob is 2 units larger than the rim on each side. The dark inner blob is inset 9%
    // across, and more at the top than at the bottom, so the opening sits low in the lip.
    painter.drawPath(Reef::Blob(rim.adjusted(-2, -2, 2, 2), scene.RandomStream(), 0.05, 26));
    QLinearGradient inside(0, rim.top(), 0, rim.bottom());
    inside.setColorAt(0.0, Palette::Mix(barrel.colour, QColor(120, 30, 8), 0.5));
    inside.setColorAt(0.55, QColor(60, 14, 6));
    inside.setColorAt(1.0, QColor(20, 6, 4));
    painter.setBrush(inside);
    painter.drawPath(Reef::Blob(rim.adjusted(half * 0.09, half * 0.035, -half * 0.09, -half * 0.02),
                                scene.RandomStream(), 0.03, 18));
}

void BarrelSpongePicture::Paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, Size());
    const double width = scene.Width();
    const double height = scene.Height();
    Backdrop(scene, kBarrelSpongeBackdrop).Paint();
    Reef reef(painter, random, scene.NoiseField());
    const QColor orange(255, 128, 24);
    // The back barrel is painted first, smaller and mixed 30% toward the middle water tone so it
    // reads as farther off. The front barrel is drawn over it.
    PaintBarrel(scene, {QPointF(width * 0.8, height * 0.8), height * 0.3, width * 0.4,
                        Palette::Mix(orange, kBarrelSpongeBackdrop.tones.middle, 0.3)});
    PaintBarrel(scene, {QPointF(width * 0.4, height * 0.97), height * 0.52, width * 0.74, orange});
    // The bank along the bottom 7% is drawn after both barrels and covers their feet.
    reef.Bank(QRectF(0, height * 0.93, width, height * 0.07), 10, 46);
    scene.Particles(80, 0.7);
    scene.BubbleColumn(QPointF(width * 0.85, height * 0.6), height * 0.5, 3);
    scene.Vignette(0.55);
}

}  // namespace torvella::painter
