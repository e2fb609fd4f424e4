// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/ClownfishPicture.h"

#include <QLinearGradient>
#include <QPainter>

#include "painter/Anemone.h"
#include "painter/Backdrop.h"
#include "painter/FishPainter.h"
#include "painter/Scene.h"

namespace torvella::painter {

namespace {

// Only the water tones and sunlight are given here; every other backdrop setting keeps its
// default.
const BackdropSettings kClownfishBackdrop{Palette::OpenWater(), Sunlight{0.45, 9, 0.2}};

}  // namespace

FishLook ClownfishPicture::Look() {
    const QColor white(250, 250, 248);
    const QColor black(12, 10, 10);
    FishLook look{QColor(232, 92, 8), QColor(255, 150, 50), QColor(245, 120, 30)};
    look.finEdge = black;
    look.tail = FishTail::Rounded;
    // This body is deeper than FishLook's default depth of 0.36.
    look.depth = 0.46;
    look.eyeRadius = 0.045;
    look.bands = {{0.25, 0.09, white, black, 0.022, 0.0, 0.05},
                  {0.0, 0.11, white, black, 0.022, -0.06, -0.03},
                  {-0.31, 0.05, white, black, 0.02, 0.0, 0.0}};
    return look;
}

ClownfishPicture::ClownfishPicture() : Artwork(GameArt::kAnemon) {}

// The layers go back to front: backdrop, then a blurred far bed tinted toward the water's middle
// tone, then a dark gradient column under the lower half, then the main bed, the fish, a front
// bed, and finally particles, bubbles and vignette.
void ClownfishPicture::Paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, Size());
    Backdrop(scene, kClownfishBackdrop).Paint();
    const QColor purple(186, 92, 220);
    const QColor stem(216, 184, 146);
    scene.SoftLayer(5, 1.0, [&](QPainter& layer) {
        Anemone(layer, random)
            .Bed(QRectF(-20, scene.Height() * 0.25, scene.Width() + 40, 120), 140, 70,
                 {Palette::Mix(stem, kClownfishBackdrop.tones.middle, 0.5),
                  Palette::Mix(purple, kClownfishBackdrop.tones.middle, 0.4), 0.25});
    });
    // The gradient runs from fully transparent at 45% of the height to solid dark at the bottom.
    QLinearGradient column(0, scene.Height() * 0.45, 0, scene.Height());
    column.setColorAt(0.0, Palette::Alpha(QColor(70, 50, 40), 0.0));
    column.setColorAt(0.5, Palette::Alpha(QColor(60, 40, 34), 0.8));
    column.setColorAt(1.0, QColor(30, 20, 20));
    painter.fillRect(QRectF(0, scene.Height() * 0.45, scene.Width(), scene.Height() * 0.55),
                     column);
    Anemone anemone(painter, random);
    anemone.Bed(QRectF(-20, scene.Height() * 0.4, scene.Width() + 40, 200), 150, 95,
                {Palette::Shade(stem, 0.15), purple, 0.3});
    FishPainter fish(painter);
    fish.Paint(Look(), {QPointF(scene.Width() * 0.46, scene.Height() * 0.36), 220, -5, false});
    // This bed is painted after the fish, so its tentacles overlap the fish's lower body.
    anemone.Bed(QRectF(-20, scene.Height() * 0.66, scene.Width() + 40, 180), 60, 120,
                {stem, Palette::Light(purple, 0.1), 0.35});
    scene.Particles(90, 0.6);
    scene.BubbleColumn(QPointF(scene.Width() * 0.8, scene.Height() * 0.5), scene.Height() * 0.5, 3);
    scene.Vignette(0.6);
}

}  // namespace torvella::painter
