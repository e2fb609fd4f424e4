// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/TableCoralPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "painter/Backdrop.h"
#include "painter/FishPainter.h"
#include "painter/Reef.h"
#include "painter/Scene.h"
#include "painter/Surface.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

// Paint also reads its middle water tone for the school.
const BackdropSettings kTableCoralBackdrop{
    Palette::OpenWater(), Sunlight{0.5, 9, 0.24}, 0.4,
    FarLayer{4, 1.0, {}, FarBank{{0.58, 0.1}, 20, 40}},
    ReefGround{{0.72, 0.28}, QColor(100, 92, 100), 30, 0.25, 24}};

const QColor kBone(236, 236, 226);

// Radius is the horizontal half-width and tilt the ratio of height to width. Tilt 0.32 flattens
// the plate into an ellipse seen from the side.
struct Table {
    QPointF centre;
    double radius = 0.0;
    double tilt = 0.0;
};

// The blob fills a box 2r × grow wide and 2r × tilt × grow high around the centre. It is given the
// shared stream on each call.
QPainterPath plateOutline(const Table& table, Random& random, double grow) {
    return Reef::Blob(QRectF(table.centre.x() - table.radius * grow,
                             table.centre.y() - table.radius * table.tilt * grow,
                             2 * table.radius * grow, 2 * table.radius * table.tilt * grow),
                      random, 0.05, 28);
}

void paintUnderside(Scene& scene, const Table& table, QPointF stalkTop) {
    QPainter& painter = scene.Painter();
    // Shifted down by 0.12 of the radius so the dark underside shows below the top plate.
    const QPainterPath under =
        plateOutline(table, scene.RandomStream(), 1.0).translated(0, table.radius * 0.12);
    QRadialGradient dark(stalkTop, table.radius);
    dark.setColorAt(0.0, QColor(16, 26, 42));
    dark.setColorAt(1.0, QColor(76, 88, 104));
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark);
    painter.drawPath(under);
    painter.save();
    painter.setClipPath(under);
    painter.setPen(QPen(QColor(150, 160, 170, 40), 1.2));
    for (int spoke = 0; spoke < 28; ++spoke) {
        // Spoke 0 is at angle 0 and spoke 27 at π, so the 28 spokes fan over the lower half. They
        // stretch 1.2r sideways and 0.5r down and are clipped to the underside.
        const double angle = std::numbers::pi * spoke / 27.0;
        painter.drawLine(stalkTop, stalkTop + QPointF(std::cos(angle) * table.radius * 1.2,
                                                      std::sin(angle) * table.radius * 0.5));
    }
    painter.restore();
}

void paintStalk(Scene& scene, QPointF foot, QPointF top, double width) {
    QPainterPath stalk;
    // The half-width is 0.9w at the foot and 0.8w at the top, with control points pulled in to
    // 0.4w for a waist. For w = 22 the foot is 39.6 wide.
    stalk.moveTo(foot + QPointF(-width * 0.9, 0));
    stalk.cubicTo(foot + QPointF(-width * 0.4, -width * 0.5), top + QPointF(-width * 0.4, width),
                  top + QPointF(-width * 0.8, 0));
    stalk.lineTo(top + QPointF(width * 0.8, 0));
    stalk.cubicTo(top + QPointF(width * 0.4, width), foot + QPointF(width * 0.4, -width * 0.5),
                  foot + QPointF(width * 0.9, 0));
    stalk.closeSubpath();
    SurfaceStyle bone{QColor(120, 124, 126), kBone};
    bone.scale = 5.0;
    // Roundness gives the stalk cylinder shading across each row.
    bone.roundness = 0.8;
    bone.topLight = 0.0;
    bone.bottomShade = 0.2;
    Surface::Fill(scene.Painter(), stalk, scene.NoiseField(), bone);
    // Darkens the top two widths of the stalk where it meets the plate.
    QLinearGradient shade(0, top.y(), 0, top.y() + width * 2);
    shade.setColorAt(0.0, QColor(10, 20, 40, 170));
    shade.setColorAt(1.0, QColor(10, 20, 40, 0));
    scene.Painter().setPen(Qt::NoPen);
    scene.Painter().setBrush(shade);
    scene.Painter().drawPath(stalk);
}

void paintTop(Scene& scene, const Table& table, const QPainterPath& top) {
    SurfaceStyle bone{QColor(206, 214, 212), QColor(255, 255, 250)};
    bone.scale = 9.0;
    bone.contrast = 0.9;
    bone.topLight = 0.1;
    bone.bottomShade = 0.15;
    Surface::Fill(scene.Painter(), top, scene.NoiseField(), bone);
    QPainter& painter = scene.Painter();
    Random& random = scene.RandomStream();
    painter.save();
    painter.setClipPath(top);
    painter.setPen(Qt::NoPen);
    for (int tip = 0; tip < 500; ++tip) {
        const double angle = random.Between(0.0, 2 * std::numbers::pi);
        // The square root spreads the polyps evenly over the plate rather than crowding them at
        // the centre.
        const double reach = std::sqrt(random.Unit());
        const QPointF at = table.centre + QPointF(std::cos(angle) * table.radius,
                                                  std::sin(angle) * table.radius * table.tilt) *
                                              reach;
        painter.setBrush(QColor(110, 120, 130, 50));
        // Each polyp is a faint grey shadow offset down and right, then a white dot over it.
        painter.drawEllipse(at + QPointF(0.6, 0.8), 1.3, 0.9);
        painter.setBrush(QColor(255, 255, 250, 200));
        painter.drawEllipse(at, 1.1, 0.8);
    }
    painter.restore();
    scene.Caustics(top, 0.35, 18);
}

void paintEdge(Scene& scene, const QPainterPath& top) {
    QPainter& painter = scene.Painter();
    const QRectF box = top.boundingRect();
    QLinearGradient thickness(0, box.top(), 0, box.bottom() + 8);
    thickness.setColorAt(0.0, QColor(140, 150, 156));
    thickness.setColorAt(1.0, QColor(190, 196, 196));
    painter.setPen(Qt::NoPen);
    painter.setBrush(thickness);
    // The top outline moved 7 down. Painted before the top, it shows only as a band under the
    // front rim, the plate's thickness.
    painter.drawPath(top.translated(0, 7));
}

void paintFringe(Scene& scene, const QPainterPath& top) {
    QPainter& painter = scene.Painter();
    Random& random = scene.RandomStream();
    const QRectF box = top.boundingRect();
    painter.setPen(Qt::NoPen);
    const int tips = 160;
    for (int tip = 0; tip < tips; ++tip) {
        const QPointF at = top.pointAtPercent(static_cast<double>(tip) / tips);
        // Front is 0 at the plate's back edge and 1 at its front. Front tips are greyer and sit up
        // to 3 lower.
        const double front = (at.y() - box.top()) / box.height();
        const double radius = random.Between(1.6, 3.0);
        painter.setBrush(Palette::Mix(QColor(255, 255, 250), QColor(170, 178, 182), front * 0.7));
        painter.drawEllipse(
            at + QPointF(random.Around(0.0, 1.0), random.Around(0.0, 1.5) + front * 3), radius,
            radius * 1.2);
    }
}

}  // namespace

TableCoralPicture::TableCoralPicture() : Artwork(GameArt::kBuildings[3]) {}

void TableCoralPicture::Paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, Size());
    const double width = scene.Width();
    const double height = scene.Height();
    Backdrop(scene, kTableCoralBackdrop).Paint();
    Reef reef(painter, random, scene.NoiseField());
    // The plate spans nearly the full width, with a radius of 0.48 of it.
    const Table table{QPointF(width * 0.5, height * 0.56), width * 0.48, 0.32};
    const QPointF stalkTop(width * 0.52, height * 0.6);
    scene.ContactShadow(QRectF(width * 0.0, height * 0.74, width, height * 0.12), 0.8);
    // The stalk goes before the underside so the plate covers the stalk's top.
    paintStalk(scene, QPointF(width * 0.5, height * 0.8), stalkTop, 22);
    paintUnderside(scene, table, stalkTop);
    const QPainterPath top = plateOutline(table, random, 1.0);
    paintEdge(scene, top);
    paintTop(scene, table, top);
    paintFringe(scene, top);
    // The bank is drawn after the coral, so it lies in front of it.
    reef.Bank(QRectF(0, height * 0.84, width, height * 0.16), 12, 56);
    FishPainter fish(painter);
    FishLook chromis{QColor(60, 150, 170), QColor(170, 230, 220), QColor(90, 180, 190, 180)};
    chromis.depth = 0.42;
    // The plan's points keep the school in the upper third, above the plate.
    fish.School(chromis,
                {QPointF(width * 0.95, height * 0.3), QPointF(width * 0.5, height * 0.22),
                 QPointF(width * 0.1, height * 0.3), height * 0.1, 9, 20,
                 kTableCoralBackdrop.tones.middle, 0.4},
                random);
    // Particles and the vignette go over everything else.
    scene.Particles(80, 0.7);
    scene.Vignette(0.55);
}

}  // namespace torvella::painter
