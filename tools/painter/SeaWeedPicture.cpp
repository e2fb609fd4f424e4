// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/SeaWeedPicture.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "painter/Backdrop.h"
#include "painter/Ribbon.h"
#include "painter/Scene.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

// Painted first in Paint, so every plant layer and overlay below lies over this water.
const BackdropSettings kSeaWeedBackdrop{Palette::DarkWater(), Sunlight{0.35, 8, 0.12}};

// The colours of one plant: its shaded base, its lit tips and how far it sits in the haze.
struct WeedTone {
    QColor base;
    QColor tip;
    // Tilts the whole plant one way: sway times 0.3 sets the trunk's start angle and sway times
    // 0.25 is added to every branching lean.
    double sway = 0.0;
};

// One segment to paint. The angle is measured from straight up, positive to the right, because
// frond maps it with sin to x and minus cos to y. Generation is 1 for the trunk.
struct FrondStep {
    QPointF from;
    double angle = 0.0;
    double length = 0.0;
    double width = 0.0;
    int generation = 0;
};

// Every segment below this generation splits into two, so one plant holds 2^7 - 1 = 127 segments.
constexpr int kGenerations = 7;

QColor frondColour(const WeedTone& tone, int generation, double height) {
    // Lift is 0 for the trunk and 1 at generation 7, so colour moves from base to tip as the plant
    // branches. Segments ending high in the picture (height near 0) get up to 0.15 extra light.
    const double lift = (generation - 1) / static_cast<double>(kGenerations - 1);
    return Palette::Light(Palette::Mix(tone.base, tone.tip, lift), 0.15 * (1.0 - height));
}

// Colour runs along the frond from this generation's tone to the next, and the shading runs
// across it, so the joints between segments do not show.
void paintSegment(QPainter& painter, const FrondStep& step, QPointF bend, QPointF to,
                  const WeedTone& tone, double height) {
    // Children start at 0.8 of this width, but the ribbon ends at 0.82 × 1.04 ≈ 0.853 of it. So
    // the end overlaps the child's start instead of leaving a notch. Width 10 gives a ribbon end
    // of 8.53 over a child start of 8.
    const double endWidth = step.width * 0.82;
    const QColor colour = frondColour(tone, step.generation, height);
    const QColor next = frondColour(tone, step.generation + 1, height);
    const QPainterPath ribbon = Ribbon::Along(step.from, bend, to, step.width, endWidth * 1.04);
    QLinearGradient along(step.from, to);
    along.setColorAt(0.0, colour);
    along.setColorAt(1.0, next);
    painter.setPen(Qt::NoPen);
    painter.setBrush(along);
    painter.drawPath(ribbon);
    // Only the last generation has no child to cover its end, so it gets a round cap as wide as
    // the ribbon's end.
    if (step.generation == kGenerations) {
        painter.drawEllipse(to, endWidth / 2, endWidth / 2);
    }
    const QPointF middle = Ribbon::PointAt(step.from, bend, to, 0.5);
    const QLineF axis(step.from, to);
    // A unit normal to the chord. The max keeps a zero-length segment from dividing by zero.
    QPointF normal = QPointF(-axis.dy(), axis.dx()) / std::max(1e-6, axis.length());
    // The normal is flipped to point left, so the warm highlight stop lies on the left flank and
    // the dark stop on the right of every segment. This holds whichever way it leans.
    if (normal.x() > 0) {
        normal = -normal;
    }
    QLinearGradient across(middle + normal * step.width * 0.55,
                           middle - normal * step.width * 0.55);
    across.setColorAt(0.0, QColor(255, 255, 220, 70));
    across.setColorAt(0.4, QColor(255, 255, 220, 0));
    across.setColorAt(0.6, QColor(0, 10, 20, 0));
    across.setColorAt(1.0, QColor(0, 10, 20, 110));
    painter.setBrush(across);
    painter.drawPath(ribbon);
}

void frond(QPainter& painter, Random& random, const FrondStep& step, const WeedTone& tone,
           double pictureHeight) {
    // Angle 0 gives a point straight above the start, since y grows downward.
    const QPointF to =
        step.from + QPointF(std::sin(step.angle), -std::cos(step.angle)) * step.length;
    // Only a horizontal offset of the midpoint, so each segment bows sideways by about a fifth of
    // its length.
    const QPointF bend =
        (step.from + to) / 2 + QPointF(random.Around(0.0, step.length * 0.22), 0.0);
    // Passed as 0 at the top edge and 1 at the bottom, which frondColour turns into the extra top
    // light.
    paintSegment(painter, step, bend, to, tone, to.y() / pictureHeight);
    if (step.generation == kGenerations) {
        return;
    }
    const double spread = random.Between(0.28, 0.5);
    // Drawn once per fork, so both children share the same lean and differ only in their side and
    // their spread factors.
    const double lean = tone.sway * 0.25 + random.Around(0.0, 0.12);
    for (int side = -1; side <= 1; side += 2) {
        const double shorten = random.Between(0.72, 0.92);
        // Each child angle is 0.7 of the parent's, which pulls it back toward upright, plus the
        // lean, plus or minus a spread. Parent 0.2, lean 0.05, spread 0.4 and factor 1 give
        // children at 0.59 and −0.21.
        frond(painter, random,
              {to, step.angle * 0.7 + lean + side * spread * random.Between(0.6, 1.2),
               step.length * shorten, step.width * 0.8, step.generation + 1},
              tone, pictureHeight);
    }
}

void plant(QPainter& painter, Random& random, QPointF root, double size, const WeedTone& tone,
           double pictureHeight) {
    // The trunk is 0.8 × size long and 0.13 × size wide: size 150 gives 120 by 19.5.
    frond(painter, random,
          {root, tone.sway * 0.3 + random.Around(0.0, 0.12), size * 0.8, size * 0.13, 1}, tone,
          pictureHeight);
}

}  // namespace

SeaWeedPicture::SeaWeedPicture() : Artwork(GameArt::kResources[0]) {}

void SeaWeedPicture::Paint(QPainter& painter, Random& random) const {
    // Painted back to front. The far plants are blurred most, the middle ones less, and the near
    // ones go straight onto the painter. All draw from the one random stream, so changing a count
    // or the order changes every later plant.
    Scene scene(painter, random, Size());
    const double height = scene.Height();
    Backdrop(scene, kSeaWeedBackdrop).Paint();
    const WeedTone far{QColor(8, 40, 34), QColor(30, 90, 70), 0.2};
    scene.SoftLayer(6, 0.9, [&](QPainter& layer) {
        for (int index = 0; index < 5; ++index) {
            // Roots sit 10 to 30 below the bottom edge, so no trunk's base shows.
            plant(layer, random, QPointF(random.Between(0, scene.Width()), height + 10),
                  random.Between(70, 100), far, height);
        }
    });
    const WeedTone middle{QColor(14, 60, 30), QColor(70, 150, 70), 0.25};
    scene.SoftLayer(2, 1.0, [&](QPainter& layer) {
        plant(layer, random, QPointF(scene.Width() * 0.82, height + 20), 95, middle, height);
        plant(layer, random, QPointF(scene.Width() * 0.1, height + 20), 90, middle, height);
    });
    const WeedTone near{QColor(20, 84, 30), QColor(150, 214, 84), 0.3};
    plant(painter, random, QPointF(scene.Width() * 0.42, height + 20), 150, near, height);
    plant(painter, random, QPointF(scene.Width() * 0.66, height + 30), 135, near, height);
    // Particles, bubbles and the vignette come last so they lie over the plants.
    scene.Particles(140, 0.55);
    scene.BubbleColumn(QPointF(scene.Width() * 0.22, height * 0.85), height * 0.7, 3.5);
    scene.Vignette(0.75);
}

}  // namespace torvella::painter
