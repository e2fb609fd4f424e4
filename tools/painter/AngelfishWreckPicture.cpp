// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/AngelfishWreckPicture.h"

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

const BackdropSettings kAngelfishWreckBackdrop{
    Palette::OpenWater(), Sunlight{0.3, 11, 0.22}, 0.45,
    FarLayer{
        4, 0.8, {FarBeam{{0.88, 0.75}, {0.8, 0.02}, 12}, FarBeam{{0.7, 0.22}, {1.0, 0.26}, 7}}}};

// A dark angelfish with one bright yellow blotch on its flank and long trailing fins.
FishLook angelfish() {
    FishLook look{QColor(18, 22, 44), QColor(44, 52, 84), QColor(22, 26, 50)};
    look.finEdge = QColor(120, 170, 230, 200);
    look.linework = QColor(110, 150, 220, 70);
    look.depth = 0.78;
    look.tail = FishTail::Square;
    look.dorsalSail = 0.3;
    look.analSail = 0.26;
    look.patch = QColor(255, 208, 20);
    look.patchCentre = QPointF(0.02, 0.02);
    look.patchRadius = 0.1;
    look.patchTallness = 1.7;
    look.eyeRadius = 0.035;
    look.sheen = 0.7;
    return look;
}

}  // namespace

AngelfishWreckPicture::AngelfishWreckPicture() : Artwork(GameArt::kBuildings[0]) {}

void AngelfishWreckPicture::Paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, Size());
    const double width = scene.Width();
    const double height = scene.Height();
    Backdrop(scene, kAngelfishWreckBackdrop).Paint();
    Reef reef(painter, random, scene.NoiseField());
    Wreck wreck(painter, random, scene.NoiseField());
    // The deck starts 20 units left of the frame so its end never shows, and rises to the right.
    // For a height of 600 it runs from y 336 down to y 240 at 80% of the width.
    const QLineF deck(QPointF(-20, height * 0.56), QPointF(width * 0.8, height * 0.4));
    QPolygonF outline;
    // The hull follows the deck, turns down at the bow corner and closes at 105% of the height,
    // below the frame, so the hull runs off the bottom edge instead of ending in a visible keel.
    outline << deck.p1() << deck.p2() << QPointF(width * 0.86, height * 0.44)
            << QPointF(width * 0.96, height * 1.05) << QPointF(-20, height * 1.05);
    // The rail is painted before the hull, so anything Hull draws lands on top of it.
    wreck.Rail(deck, 16);
    const QPainterPath hull = wreck.Hull(outline, deck);
    wreck.DeckEdge(deck);
    // QLineF::pointAt interpolates along the deck, so the five portholes sit at 0.10, 0.23, 0.36,
    // 0.49 and 0.62 of its length, 40 units below it.
    for (int index = 0; index < 5; ++index) {
        wreck.Porthole(deck.pointAt(0.1 + 0.13 * index) + QPointF(0, 40), 8);
    }
    wreck.Breach(QRectF(width * 0.66, height * 0.56, width * 0.16, height * 0.2));
    reef.Encrust(hull, 90, 20);
    scene.Caustics(hull, 0.18, 30);
    // The clip keeps the bank inside the hull. The restore drops that clip before the overgrowth,
    // which may then spill past the hull's edge.
    painter.save();
    painter.setClipPath(hull);
    reef.Bank(QRectF(0, height * 0.78, width * 0.95, height * 0.2), 26, 46);
    painter.restore();
    wreck.Overgrow(reef, deck, 30, 60);
    // A second overgrowth runs the full width at 98% of the height, along the sea floor.
    wreck.Overgrow(reef, QLineF(QPointF(0, height * 0.98), QPointF(width, height * 0.98)), 18, 70);
    FishPainter fish(painter);
    // The fish comes after the wreck and its reef so it sits in front of them. Particles, bubbles
    // and the vignette follow, so they lie over everything.
    fish.Paint(angelfish(), {QPointF(width * 0.44, height * 0.38), 150, -4, true});
    scene.Particles(110, 0.7);
    scene.BubbleColumn(QPointF(width * 0.9, height * 0.6), height * 0.6, 3);
    scene.Vignette(0.55);
}

}  // namespace torvella::painter
