// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/CoralPolypsPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "painter/Backdrop.h"
#include "painter/Reef.h"
#include "painter/Ribbon.h"
#include "painter/Scene.h"
#include "painter/Surface.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

const BackdropSettings kCoralPolypsBackdrop{Palette::DarkWater(), Sunlight{0.3, 7, 0.14}};

const QColor kCup(252, 124, 24);
const QColor kPolypTentacle(255, 152, 40);

// `foot` is the bottom centre of the cup on the sponge, and `size` scales every part of the polyp.
// `open` decides whether a crown of tentacles is drawn.
struct Polyp {
    QPointF foot;
    double size = 0.0;
    bool open = false;
};

// The shape runs up the left side to 30% of the height, then along a chain of upward-bulging
// cubics, each 10–22% of the width long, until it passes the right edge. It then drops below the
// bottom and closes. Every control point lies at or above 0.34 of the height, so the top edge
// never dips below that.
QPainterPath spongeMass(const Scene& scene, Random& random) {
    QPainterPath mass;
    mass.moveTo(-10, scene.Height() + 10);
    double y = scene.Height() * 0.3;
    mass.lineTo(-10, y);
    double x = -10;
    while (x < scene.Width() + 10) {
        const double step = scene.Width() * random.Between(0.1, 0.22);
        const double next = scene.Height() * random.Between(0.18, 0.34);
        const double swell = scene.Height() * random.Between(0.02, 0.1);
        mass.cubicTo(QPointF(x + step * 0.3, y - swell), QPointF(x + step * 0.7, next - swell),
                     QPointF(x + step, next));
        x += step;
        y = next;
    }
    mass.lineTo(scene.Width() + 10, scene.Height() + 10);
    mass.closeSubpath();
    return mass;
}

void paintSponge(Scene& scene, Reef& reef, const QPainterPath& mass) {
    SurfaceStyle flesh{QColor(120, 8, 16), QColor(232, 44, 36)};
    flesh.scale = 28.0;
    flesh.contrast = 1.2;
    flesh.topLight = 0.25;
    flesh.bottomShade = 0.55;
    Surface::Fill(scene.Painter(), mass, scene.NoiseField(), flesh);
    Random& random = scene.RandomStream();
    // The holes start at 0.45 of the height, below the mass's top edge, so they always land on the
    // sponge. Their radius scales with y, so a hole at mid height is half as large as one at the
    // bottom.
    for (int hole = 0; hole < 5; ++hole) {
        const QPointF at(random.Between(40, scene.Width() - 40),
                         random.Between(scene.Height() * 0.45, scene.Height() * 0.95));
        const double radius = random.Between(10, 18) * at.y() / scene.Height();
        // The gradient centre sits 0.2 radius below the ellipse centre, so the darkest part of
        // each opening is low. The ellipse itself is squashed to 0.6 of its width.
        QRadialGradient osculum(at + QPointF(0, radius * 0.2), radius);
        osculum.setColorAt(0.0, QColor(30, 2, 8));
        osculum.setColorAt(0.7, QColor(70, 6, 16));
        osculum.setColorAt(1.0, QColor(190, 60, 60));
        scene.Painter().setPen(Qt::NoPen);
        scene.Painter().setBrush(osculum);
        scene.Painter().drawEllipse(at, radius, radius * 0.6);
    }
    reef.Pores(mass, 900, QColor(200, 50, 50), 2.2);
    scene.Caustics(mass, 0.16, 50);
}

// Scaling sin by 0.45 flattens the circle of directions into an ellipse, like a disc seen from an
// angle. The tip is raised by lift*size and the bend point by 90% of that, so each tentacle arcs
// upward. A small pale dot caps the tip.
void paintTentacle(QPainter& painter, QPointF root, double angle, double size, double lift) {
    const QPointF out(std::cos(angle), std::sin(angle) * 0.45);
    const QPointF tip = root + out * size + QPointF(0, -lift * size);
    const QPointF bend = root + out * size * 0.5 + QPointF(0, -lift * size * 0.9);
    QLinearGradient glow(root, tip);
    glow.setColorAt(0.0, Palette::Alpha(kPolypTentacle, 0.95));
    glow.setColorAt(0.7, Palette::Alpha(Palette::Light(kPolypTentacle, 0.25), 0.75));
    glow.setColorAt(1.0, Palette::Alpha(QColor(255, 226, 150), 0.8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawPath(Ribbon::Along(root, bend, tip, size * 0.16, size * 0.08));
    painter.setBrush(Palette::Alpha(QColor(255, 236, 180), 0.9));
    painter.drawEllipse(tip, size * 0.06, size * 0.06);
}

// The 22 tentacles are evenly spaced with a little angular jitter. sin > 0 points them down the
// screen, toward the viewer. `front` picks one half, so a polyp calls this twice: the back half
// before its cup and the front half after.
void paintCrown(QPainter& painter, Random& random, QPointF centre, double size, bool front) {
    const int count = 22;
    for (int index = 0; index < count; ++index) {
        const double angle = 2 * std::numbers::pi * index / count + random.Around(0.0, 0.08);
        const bool towardViewer = std::sin(angle) > 0;
        if (towardViewer != front) {
            continue;
        }
        paintTentacle(painter, centre, angle, size * random.Between(0.65, 0.9),
                      random.Between(0.25, 0.55));
    }
}

// The cup is a trapezoid: 0.4 size half-width at the rim and 0.32 at the foot. Its bottom is the
// lower half of an ellipse (start 180°, sweep 180°). A horizontal gradient runs dark, bright,
// orange, then dark to round it.
void paintCup(QPainter& painter, QPointF foot, double size, double height) {
    const double bottom = size * 0.32;
    const double top = size * 0.4;
    const double rimY = foot.y() - height;
    QPainterPath cup;
    cup.moveTo(foot.x() - top, rimY);
    cup.lineTo(foot.x() - bottom, foot.y());
    cup.arcTo(QRectF(foot.x() - bottom, foot.y() - size * 0.12, bottom * 2, size * 0.24), 180, 180);
    cup.lineTo(foot.x() + top, rimY);
    cup.closeSubpath();
    QLinearGradient round(foot.x() - top, 0, foot.x() + top, 0);
    round.setColorAt(0.0, QColor(168, 56, 8));
    round.setColorAt(0.3, QColor(255, 156, 50));
    round.setColorAt(0.6, kCup);
    round.setColorAt(1.0, QColor(130, 40, 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(round);
    painter.drawPath(cup);
    // The clip keeps the seven ridge lines and the darkening toward the foot inside the cup.
    // restore then drops the clip.
    painter.save();
    painter.setClipPath(cup, Qt::IntersectClip);
    painter.setPen(QPen(QColor(120, 36, 4, 60), std::max(1.0, size * 0.025)));
    for (int ridge = -3; ridge <= 3; ++ridge) {
        // Ridges sit at -3/3.5 to 3/3.5 of each half-width, so the outermost ones stay just inside
        // the edges.
        const double across = ridge / 3.5;
        painter.drawLine(QPointF(foot.x() + across * top, rimY),
                         QPointF(foot.x() + across * bottom, foot.y() + size * 0.1));
    }
    QLinearGradient toFoot(0, rimY, 0, foot.y() + size * 0.12);
    toFoot.setColorAt(0.0, QColor(0, 0, 0, 0));
    toFoot.setColorAt(1.0, QColor(60, 0, 10, 150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(toFoot);
    painter.drawPath(cup);
    painter.restore();
}

void paintPolyp(QPainter& painter, Random& random, const Polyp& polyp) {
    const double size = polyp.size;
    // An open polyp's cup stands taller: 0.42 of its size against 0.36.
    const double height = size * (polyp.open ? 0.42 : 0.36);
    const QPointF top = polyp.foot - QPointF(0, height);
    QRadialGradient shadow(polyp.foot + QPointF(size * 0.15, size * 0.05), size * 0.7);
    shadow.setColorAt(0.0, QColor(30, 0, 8, 160));
    shadow.setColorAt(1.0, QColor(30, 0, 8, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(polyp.foot + QPointF(size * 0.15, size * 0.05), size * 0.7, size * 0.3);
    // Drawing order makes the cup hide the back tentacles: shadow, back crown, cup, rim disc,
    // mouth, then front crown.
    if (polyp.open) {
        paintCrown(painter, random, top, size, false);
    }
    paintCup(painter, polyp.foot, size, height);
    QRadialGradient disc(top + QPointF(-size * 0.08, -size * 0.04), size * 0.42);
    // The rim disc's centre is pale yellow when open and a lightened cup colour when closed.
    disc.setColorAt(0.0, polyp.open ? QColor(255, 200, 90) : Palette::Light(kCup, 0.3));
    disc.setColorAt(0.5, kCup);
    disc.setColorAt(1.0, Palette::Shade(kCup, 0.3));
    painter.setBrush(disc);
    painter.drawEllipse(top, size * 0.4, size * 0.16);
    painter.setBrush(QColor(120, 40, 10));
    painter.drawEllipse(top, size * 0.08, size * 0.035);
    if (polyp.open) {
        paintCrown(painter, random, top, size, true);
    }
}

// Rejection sampling: at most 400 tries and 24 polyps. Size grows with depth from 30 at the top to
// 86 at the bottom; y = 0.5H gives 58.
std::vector<Polyp> scatterPolyps(Random& random, const Scene& scene, const QPainterPath& mass) {
    std::vector<Polyp> polyps;
    for (int attempt = 0; attempt < 400 && polyps.size() < 24; ++attempt) {
        const QPointF foot(random.Between(-10, scene.Width() + 10),
                           random.Between(scene.Height() * 0.25, scene.Height() * 1.05));
        const double size = 30 + 56 * (foot.y() / scene.Height());
        // Vertical distance counts double, so spacing is judged on a flattened ellipse. Two polyps
        // must be more than 0.55 of their combined sizes apart.
        const bool crowded = std::any_of(polyps.begin(), polyps.end(), [&](const Polyp& other) {
            return std::hypot(other.foot.x() - foot.x(), (other.foot.y() - foot.y()) * 2) <
                   (size + other.size) * 0.55;
        });
        // The point tested lies 0.2 size above the foot, so the cup base sits inside the sponge
        // and not on its edge. About 85% of polyps are open.
        if (!crowded && mass.contains(foot - QPointF(0, size * 0.2))) {
            polyps.push_back({foot, size, random.Chance(0.85)});
        }
    }
    // Sorting by foot height paints the farther, higher polyps first.
    std::sort(polyps.begin(), polyps.end(),
              [](const Polyp& left, const Polyp& right) { return left.foot.y() < right.foot.y(); });
    return polyps;
}

}  // namespace

CoralPolypsPicture::CoralPolypsPicture() : Artwork(GameArt::kResources[2]) {}

void CoralPolypsPicture::Paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, Size());
    Backdrop(scene, kCoralPolypsBackdrop).Paint();
    Reef reef(painter, random, scene.NoiseField());
    // The same mass is used to paint the sponge and then to confine where the polyps may stand.
    const QPainterPath mass = spongeMass(scene, random);
    paintSponge(scene, reef, mass);
    for (const Polyp& polyp : scatterPolyps(random, scene, mass)) {
        paintPolyp(painter, random, polyp);
    }
    scene.Particles(110, 0.6);
    scene.Vignette(0.65);
}

}  // namespace torvella::painter
