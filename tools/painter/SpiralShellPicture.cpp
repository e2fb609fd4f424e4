// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/SpiralShellPicture.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "painter/Noise.h"
#include "painter/Palette.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

// The angle of one whorl, a full turn.
constexpr double kWhorl = 2 * std::numbers::pi;
// Each whorl is about three times as wide as the one before, as in a nautilus.
constexpr double kGrowth = 0.175;
// The aperture opens toward the lower right.
constexpr double kAperture = 0.55;
// Each pixel is tested at 3 × 3 points. Its alpha is the share inside the shell: 6 of 9 gives
// alpha 170.
constexpr int kSupersample = 3;

const QColor kIvory(244, 236, 220);
const QColor kBrown(122, 58, 24);

// A clamped cubic ease, 3t² − 2t³. For 0.62 to 0.9 and value 0.76, t is 0.5 and the result 0.5.
double smoothStep(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

// The shell sits a little left of the middle, its aperture opening toward the free side.
SpiralShellPicture::SpiralShellPicture()
    : Artwork(GameArt::kResources[3]),
      centre_(Size().width() / 2 - 23, 128),
      scale_(138.0 / std::exp(kGrowth * kAperture)) {}

void SpiralShellPicture::Paint(QPainter& painter, Random& random) const {
    // The noise is built from the random stream on each call, and the backdrop must come first
    // because the shell image is drawn over it with alpha.
    const Noise noise(random);
    PaintBackdrop(painter);
    PaintShell(painter, noise);
}

void SpiralShellPicture::PaintBackdrop(QPainter& painter) const {
    const QRectF area(QPointF(0, 0), Size());
    painter.fillRect(area, Qt::black);
    QRadialGradient pool(centre_ + QPointF(10, -10), 160);
    pool.setColorAt(0.0, QColor(30, 28, 26));
    pool.setColorAt(1.0, QColor(0, 0, 0));
    painter.fillRect(area, pool);
    // Below and right of the shell centre.
    const QPointF under = centre_ + QPointF(30, 86);
    QRadialGradient shadow(under, 100);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 255));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.save();
    // The translate, scale and translate back squash about the point under, so the 100-radius
    // circle becomes a 200 by 28 ellipse centred there.
    painter.translate(under);
    painter.scale(1.0, 0.14);
    painter.translate(-under);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(under, 100, 100);
    painter.restore();
}

// Sampled on the picture's own pixels and mapped back into the scene, so that a scene painted
// for a box of another shape is no less sharp.
void SpiralShellPicture::PaintShell(QPainter& painter, const Noise& noise) const {
    const double ratio = painter.device()->devicePixelRatio();
    // The image is filled in device pixels, and this inverse maps each one back to scene
    // coordinates. So the shell keeps its scene geometry whatever transform the painter carries.
    const QTransform toScene = painter.transform().inverted();
    QImage shell(PixelSize() * ratio, QImage::Format_ARGB32_Premultiplied);
    shell.setDevicePixelRatio(ratio);
    for (int row = 0; row < shell.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(shell.scanLine(row));
        for (int column = 0; column < shell.width(); ++column) {
            double red = 0;
            double green = 0;
            double blue = 0;
            int covered = 0;
            for (int sub = 0; sub < kSupersample * kSupersample; ++sub) {
                const int subRow = sub / kSupersample;
                const int subColumn = sub % kSupersample;
                // Sub-sample centres sit at (k + 0.5) / 3 across the pixel, divided by the ratio
                // to reach logical units before mapping.
                const QPointF point =
                    toScene.map(QPointF((column + (subColumn + 0.5) / kSupersample) / ratio,
                                        (row + (subRow + 0.5) / kSupersample) / ratio));
                const Sample hit = SampleAt(point, noise);
                if (hit.inside) {
                    red += hit.colour.redF();
                    green += hit.colour.greenF();
                    blue += hit.colour.blueF();
                    ++covered;
                }
            }
            // Colours are summed only over covered samples but divided by all nine. The channels
            // thus come out already multiplied by coverage and never exceed alpha, as the
            // premultiplied format needs.
            const double samples = kSupersample * kSupersample;
            line[column] = qRgba(
                static_cast<int>(255 * red / samples), static_cast<int>(255 * green / samples),
                static_cast<int>(255 * blue / samples), static_cast<int>(255 * covered / samples));
        }
    }
    painter.save();
    // The pixel positions already include the painter's transform through toScene, so drawing
    // through it again would apply it twice.
    painter.resetTransform();
    painter.drawImage(0, 0, shell);
    painter.restore();
}

// The angle on the last whorl that lies in this direction from the centre.
double SpiralShellPicture::WhorlAngle(double direction) const {
    // Folds an atan2 direction into the range (kAperture − 2π, kAperture], the one turn of the
    // last whorl. A direction of 1.0 lies past 0.55, so it becomes 1.0 − 2π ≈ −5.28. A direction
    // of −1 stays as it is.
    double angle = direction;
    while (angle > kAperture) {
        angle -= kWhorl;
    }
    while (angle <= kAperture - kWhorl) {
        angle += kWhorl;
    }
    return angle;
}

SpiralShellPicture::Sample SpiralShellPicture::SampleAt(QPointF point, const Noise& noise) const {
    const QPointF offset = point - centre_;
    const double distance = std::hypot(offset.x(), offset.y());
    const double direction = std::atan2(offset.y(), offset.x());
    const double along = WhorlAngle(direction);
    // The outermost whorl's radius in this direction, so earlier whorls are hidden. At the
    // aperture the radius is scale_ × e^(0.175 × 0.55), which is 138 by the constructor. A full
    // turn back it is about 138 × 0.333 ≈ 46.
    const double rim = scale_ * std::exp(kGrowth * along);
    if (distance > rim) {
        return {false, {}};
    }
    // The depth into the shell, from 0 at the centre to 1 on the rim.
    const double across = distance / rim;
    return {true, ShellColour(along, across, direction, noise)};
}

QColor SpiralShellPicture::ShellColour(double along, double across, double direction,
                                       const Noise& noise) const {
    // Runs from 0 at the start of the last whorl to 1 at the aperture.
    const double growth = (along - (kAperture - kWhorl)) / kWhorl;
    const double wobble = (noise.At(across * 4.0, along * 2.0) - 0.5) * 1.6;
    // Along × 11 gives 11 stripes per turn. The across² term bends them toward the rim, and the
    // noisy wobble makes them uneven.
    const double stripe = std::sin(along * 11.0 + across * across * 3.2 + wobble);
    // Stripes fade out over the youngest part of the whorl, growth 0.62 to 0.9, and are weakened
    // near the rim by the edge fade.
    const double stripeFade = 1.0 - smoothStep(0.62, 0.9, growth);
    const double edgeFade = 1.0 - smoothStep(0.86, 1.0, across);
    const double brownness = smoothStep(-0.1, 0.25, stripe) * stripeFade * (0.55 + 0.45 * edgeFade);
    QColor colour = Palette::Mix(kIvory, kBrown, brownness);
    colour = Palette::Mix(colour, QColor(196, 170, 140), 0.25 * noise.At(across * 20, along * 9));
    const double light = LightOn(across, direction);
    colour = Palette::Mix(QColor(8, 6, 4), colour, light);
    // Darkens the last 0.1 radian before the aperture as the lip.
    const double lip = smoothStep(kAperture - 0.1, kAperture, along);
    colour = Palette::Mix(colour, QColor(40, 28, 22), lip * 0.8);
    // The centre, across below 0.16, fades to near black as the umbilicus.
    const double umbilicus = 1.0 - smoothStep(0.06, 0.16, across);
    return Palette::Mix(colour, QColor(30, 20, 14), umbilicus);
}

// The shell swells like a lens: light from the upper left falls on its bulging flank.
double SpiralShellPicture::LightOn(double across, double direction) {
    // The slope of a lens-like bulge. It is 0 at the centre and 1 / √0.08 ≈ 3.54 at the rim, and
    // the normal leans outward by 0.55 of it.
    const double swell = across / std::sqrt(std::max(1e-4, 1.0 - across * across * 0.92));
    const double normalX = swell * std::cos(direction) * 0.55;
    const double normalY = swell * std::sin(direction) * 0.55;
    const double length = std::sqrt(normalX * normalX + normalY * normalY + 1.0);
    const double lightX = -0.45;
    const double lightY = -0.55;
    const double lightZ = 0.70;
    // The light vector is close to unit length. At the centre the normal points straight out, so
    // diffuse is 0.70 and the result about 0.18 + 0.665 ≈ 0.85.
    const double diffuse = std::max(0.0, (normalX * lightX + normalY * lightY + lightZ) / length);
    const double gloss = std::pow(diffuse, 30.0) * 0.5;
    // The cap of 1.25 lets the brightest flank and the gloss lighten past the base colour.
    return std::clamp(0.18 + 0.95 * diffuse + gloss, 0.0, 1.25);
}

}  // namespace torvella::painter
