// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/CaveMouthPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "painter/Backdrop.h"
#include "painter/Reef.h"
#include "painter/Scene.h"
#include "painter/Surface.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

// Both backdrop passes in Paint, PaintWater and PaintGround, draw from these settings.
const BackdropSettings kCaveMouthBackdrop{
    Palette::OpenWater(), Sunlight{0.5, 12, 0.3}, 0.35,
    FarLayer{4, 0.8, {}, FarBank{{0.5, 0.08, 0.2, 0.6}, 18, 36}},
    ReefGround{{0.8, 0.2}, QColor(56, 54, 66), 20, 0.2, 26}};

// Looking out of the cave: the mouth is the bright hole in the dark rock.
QPainterPath mouthOutline(const Scene& scene, Random& random) {
    // The rectangle starts above the top edge, so the blob breaks through the top of the picture.
    // It spans 20% to 82% of the width and reaches down to 60% of the height (-0.12 + 0.72).
    const QRectF mouth(scene.Width() * 0.2, -scene.Height() * 0.12, scene.Width() * 0.62,
                       scene.Height() * 0.72);
    return Reef::Blob(mouth, random, 0.16, 24);
}

// The rock is filled with noisy stone. Then two blurred strokes are traced along the mouth outline
// and clipped to the rock: a wide dim halo and a thin bright rim shifted 2 px down. Only the half
// of each stroke on the rock side shows, so the light spills onto the rock's edge and never into
// the opening.
void paintRock(Scene& scene, const QPainterPath& rock, const QPainterPath& mouth) {
    SurfaceStyle stone{QColor(8, 10, 18), QColor(56, 60, 74)};
    stone.scale = 16.0;
    stone.octaves = 5;
    stone.contrast = 1.1;
    stone.topLight = 0.0;
    stone.bottomShade = 0.3;
    stone.cracks = 0.5;
    stone.crackScale = 40.0;
    Surface::Fill(scene.Painter(), rock, scene.NoiseField(), stone);
    scene.SoftLayer(14, 1.0, [&](QPainter& layer) {
        layer.setClipPath(rock);
        layer.setBrush(Qt::NoBrush);
        layer.setPen(QPen(QColor(90, 170, 200, 70), 60));
        layer.drawPath(mouth);
    });
    scene.SoftLayer(2, 1.0, [&](QPainter& layer) {
        layer.setClipPath(rock);
        layer.setBrush(Qt::NoBrush);
        layer.setPen(QPen(QColor(150, 220, 240, 120), 4));
        layer.drawPath(mouth.translated(0, 2));
    });
}

// The beam is a quadrilateral. `across` is the unit normal of the axis, and each width is split
// half to either side. The fill fades to 45% strength at 0.7 of the way and to nothing at the end.
void paintShaft(QPainter& painter, QPointF from, QPointF to, double startWidth, double endWidth,
                double strength) {
    const QLineF axis(from, to);
    const QPointF across = QPointF(-axis.dy(), axis.dx()) / axis.length();
    QPainterPath beam;
    beam.moveTo(from + across * startWidth / 2);
    beam.lineTo(to + across * endWidth / 2);
    beam.lineTo(to - across * endWidth / 2);
    beam.lineTo(from - across * startWidth / 2);
    beam.closeSubpath();
    QLinearGradient fade(from, to);
    fade.setColorAt(0.0, Palette::Alpha(Palette::LightShaft(), strength));
    fade.setColorAt(0.7, Palette::Alpha(Palette::LightShaft(), strength * 0.45));
    fade.setColorAt(1.0, Palette::Alpha(Palette::LightShaft(), 0.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    // Plus adds the colours, so overlapping shafts brighten one another. The mode is reset
    // afterwards because the painter is used for later drawing.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.drawPath(beam);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Seven shafts start near the top in the middle band of the width and fan out to just below the
// bottom edge. Each widens from 10–24 px to 60–120 px, all inside one softly blurred layer.
void paintShafts(Scene& scene) {
    Random& random = scene.RandomStream();
    scene.SoftLayer(6, 1.0, [&](QPainter& layer) {
        for (int index = 0; index < 7; ++index) {
            const QPointF from(scene.Width() * random.Between(0.35, 0.65), scene.Height() * 0.05);
            const QPointF to(scene.Width() * random.Between(0.05, 0.95), scene.Height() * 1.05);
            paintShaft(layer, from, to, random.Between(10, 24), random.Between(60, 120),
                       random.Between(0.16, 0.32));
        }
    });
}

// The circle is squashed to 0.4 of its height about its own centre; the translate, scale and
// translate-back keep the centre fixed. For example, radius width*0.3 gives an ellipse 0.6 of the
// width wide and 0.24 of the width tall. restore undoes both the transform and the Plus mode.
void paintPool(Scene& scene, QPointF centre, double radius) {
    QRadialGradient pool(centre, radius);
    pool.setColorAt(0.0, Palette::Alpha(Palette::LightShaft(), 0.35));
    pool.setColorAt(1.0, Palette::Alpha(Palette::LightShaft(), 0.0));
    QPainter& painter = scene.Painter();
    painter.save();
    painter.translate(centre);
    painter.scale(1.0, 0.4);
    painter.translate(-centre);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pool);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

}  // namespace

CaveMouthPicture::CaveMouthPicture() : Artwork(GameArt::kBuildings[2]) {}

void CaveMouthPicture::Paint(QPainter& painter, Random& random) const {
    // The layers go back to front: water, rock with the mouth cut out, light shafts, ground, the
    // pool of light, corals, particles and vignette.
    Scene scene(painter, random, Size());
    const double width = scene.Width();
    const double height = scene.Height();
    const Backdrop backdrop(scene, kCaveMouthBackdrop);
    backdrop.PaintWater();
    const QPainterPath mouth = mouthOutline(scene, random);
    QPainterPath rock;
    // The rock rectangle is padded 10 px beyond the bounds, so its outer edges lie off the picture
    // and only the mouth edge shows.
    rock.addRect(scene.Bounds().adjusted(-10, -10, 10, 10));
    rock = rock.subtracted(mouth);
    paintRock(scene, rock, mouth);
    paintShafts(scene);
    backdrop.PaintGround();
    paintPool(scene, QPointF(width * 0.5, height * 0.86), width * 0.3);
    Reef reef(painter, random, scene.NoiseField());
    const QColor corals[] = {QColor(240, 110, 170), QColor(196, 104, 236), QColor(250, 140, 80),
                             QColor(236, 80, 120)};
    const int count = 14;
    std::vector<QPointF> roots;
    roots.reserve(static_cast<std::size_t>(count));
    // The roots spread slightly past both side edges, between 84% and 104% of the height.
    for (int index = 0; index < count; ++index) {
        roots.emplace_back(random.Between(-0.02, 1.02) * width,
                           height * random.Between(0.84, 1.04));
    }
    // Sorting by y paints the higher, farther corals first so the nearer ones overlap them.
    std::sort(roots.begin(), roots.end(),
              [](QPointF left, QPointF right) { return left.y() < right.y(); });
    for (std::size_t index = 0; index < roots.size(); ++index) {
        const QPointF root = roots[index];
        // Nearness is 0 at y = 0.84h and 1 at y = 1.04h, so coral size runs from 70 to 180. For
        // example, y = 0.94h gives nearness 0.5 and size 125.
        const double nearness = (root.y() / height - 0.84) / 0.2;
        // Light is strongest under the mouth's centre and falls off linearly, never below 0.2. For
        // example, x = 0.1w gives 1 - 0.4/0.55 ≈ 0.27, and x = 0 clamps to 0.2.
        const double lit =
            std::clamp(1.0 - std::abs(root.x() - width * 0.5) / (width * 0.55), 0.2, 1.0);
        // The four colours cycle in sorted order, not in the order the roots were drawn.
        const QColor base = corals[index % 4];
        reef.SoftCoral(root, 70 + 110 * nearness,
                       Palette::Mix(Palette::Shade(base, 0.6), base, lit));
    }
    scene.Particles(160, 0.8);
    scene.Vignette(0.6);
}

}  // namespace torvella::painter
