// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/WreckSchoolPicture.h"

#include <QPainter>
#include <QPolygonF>

#include "painter/Backdrop.h"
#include "painter/FishPainter.h"
#include "painter/Reef.h"
#include "painter/Scene.h"
#include "painter/Wreck.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

// The far spar reaches in from ten pixels beyond the left edge of the 265-pixel-wide picture.
const BackdropSettings kWreckSchoolBackdrop{
    Palette::OpenWater(), Sunlight{0.45, 9, 0.24}, 0.4,
    FarLayer{4,
             0.7,
             {FarBeam{{0.15, 0.9}, {0.05, 0.3}, 8}, FarBeam{{-10.0 / 265, 0.42}, {0.3, 0.4}, 5}}}};

// Fusiliers: small blue fish with a yellow stripe running into a yellow tail.
FishLook fusilier() {
    FishLook look{QColor(40, 90, 160), QColor(200, 226, 240), QColor(250, 210, 40, 220)};
    look.depth = 0.3;
    look.streaks = {{-0.1, 0.16, QColor(250, 214, 50)}};
    return look;
}

// Both schools use these same positions, from beyond the right edge through the upper middle to
// beyond the left; only count differs between them.
SchoolPlan schoolAround(const Scene& scene, int count, const QColor& water) {
    return {QPointF(scene.Width() * 1.1, scene.Height() * 0.46),
            QPointF(scene.Width() * 0.5, scene.Height() * 0.2),
            QPointF(-scene.Width() * 0.1, scene.Height() * 0.36),
            scene.Height() * 0.26,
            count,
            20,
            water,
            0.6};
}

}  // namespace

WreckSchoolPicture::WreckSchoolPicture() : Artwork(GameArt::kBuildings[5]) {}

void WreckSchoolPicture::Paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, Size());
    const double width = scene.Width();
    const double height = scene.Height();
    Backdrop(scene, kWreckSchoolBackdrop).Paint();
    FishPainter fish(painter);
    // This school is drawn before the wreck and another at the end, so fish appear both behind and
    // in front of the beams.
    fish.School(fusilier(), schoolAround(scene, 50, kWreckSchoolBackdrop.tones.middle), random);
    Reef reef(painter, random, scene.NoiseField());
    Wreck wreck(painter, random, scene.NoiseField());
    const QPointF foot(width * 0.64, height * 1.02);
    const QPointF top(width * 0.34, height * 0.04);
    // Two rigging lines from the mast top to just beyond each side edge, drawn before the mast so
    // its beam covers their upper ends.
    painter.setPen(QPen(QColor(40, 30, 30, 160), 1.4));
    painter.drawLine(top, QPointF(-10, height * 0.8));
    painter.drawLine(top, QPointF(width + 10, height * 0.75));
    // The mast runs from just below the bottom edge to near the top; each Beam returns its outline
    // so it can be encrusted below.
    const QPainterPath mast = wreck.Beam(foot, top, 20);
    const QLineF yard(QPointF(-width * 0.05, height * 0.4), QPointF(width * 0.8, height * 0.16));
    const QPainterPath crossbeam = wreck.Beam(yard.p1(), yard.p2(), 12);
    const QLineF boom(QPointF(width * 0.52, height * 0.58), QPointF(width * 1.05, height * 0.74));
    const QPainterPath spar = wreck.Beam(boom.p1(), boom.p2(), 10);
    reef.Encrust(mast, 70, 12);
    reef.Encrust(crossbeam, 40, 10);
    reef.Encrust(spar, 30, 10);
    wreck.Overgrow(reef, yard, 12, 34);
    wreck.Overgrow(reef, boom, 7, 30);
    // This line follows the mast: at 34% of the height the mast's axis lies at about 0.43 of the
    // width, and at 90% at about 0.60, so the growth clings to it.
    wreck.Overgrow(reef,
                   QLineF(QPointF(width * 0.44, height * 0.34), QPointF(width * 0.6, height * 0.9)),
                   10, 36);
    // The deck overshoots each side by 20 pixels and falls from 82% to 86% of the height; the hull
    // below it reaches 20 pixels past the bottom so no edge shows.
    const QLineF deck(QPointF(-20, height * 0.82), QPointF(width + 20, height * 0.86));
    QPolygonF hull;
    hull << deck.p1() << deck.p2() << QPointF(width + 20, height + 20) << QPointF(-20, height + 20);
    // The rail comes before the plating, which is then drawn over the posts' feet.
    wreck.Rail(deck, 14);
    const QPainterPath plating = wreck.Hull(hull, deck);
    // Encrusting, caustics and deck growth all follow Hull so they lie on the plating.
    reef.Encrust(plating, 30, 14);
    scene.Caustics(plating, 0.2, 24);
    wreck.Overgrow(reef, deck, 18, 50);
    fish.School(fusilier(), schoolAround(scene, 40, kWreckSchoolBackdrop.tones.middle), random);
    scene.Particles(90, 0.7);
    scene.BubbleColumn(QPointF(width * 0.2, height * 0.8), height * 0.5, 3);
    scene.Vignette(0.55);
}

}  // namespace torvella::painter
