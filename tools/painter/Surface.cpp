// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/Surface.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "painter/Noise.h"
#include "painter/Palette.h"

namespace torvella::painter {

void Surface::Fill(QPainter& painter, const QPainterPath& shape, const Noise& noise,
                   const SurfaceStyle& style) {
    // The box is the shape's bounds clipped to the device's logical size. A shape fully off the
    // device paints nothing.
    const double ratio = painter.device()->devicePixelRatio();
    const QRect device(0, 0, qRound(painter.device()->width() / ratio),
                       qRound(painter.device()->height() / ratio));
    const QRect box = shape.boundingRect().toAlignedRect().intersected(device);
    if (box.isEmpty()) {
        return;
    }
    // The texture has one texel per device pixel.
    QImage texture(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    texture.setDevicePixelRatio(ratio);
    for (int row = 0; row < texture.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(texture.scanLine(row));
        // Runs 0 at the top row to 1 at the bottom of the box, not of the shape. The max keeps a
        // one-row box from dividing by zero.
        const double down = static_cast<double>(row) / std::max(1, texture.height() - 1);
        const double y = box.top() + row / ratio;
        for (int column = 0; column < texture.width(); ++column) {
            // Each texel is sampled at its page position, so the grain stays continuous between
            // shapes filled side by side.
            line[column] = Texel(noise, style, box.left() + column / ratio, y, down).rgba();
        }
    }
    // Must come before RoundRows, which finds each row's edges from the alpha this cut-out leaves.
    KeepInside(texture, shape, box.topLeft());
    if (style.roundness > 0.0) {
        RoundRows(texture, style.roundness);
    }
    painter.drawImage(box.topLeft(), texture);
}

// Composition modes only touch the pixels a shape covers, so the cut-out goes through a whole
// coverage image: everything outside the shape must turn transparent too.
void Surface::KeepInside(QImage& image, const QPainterPath& shape, QPoint origin) {
    // The coverage image has the same ratio as the texture, so the translate below works in
    // logical units and the shape lines up with the texture's origin.
    QImage coverage(image.size(), QImage::Format_ARGB32_Premultiplied);
    coverage.setDevicePixelRatio(image.devicePixelRatio());
    coverage.fill(Qt::transparent);
    QPainter cover(&coverage);
    cover.setRenderHint(QPainter::Antialiasing);
    cover.translate(-origin);
    cover.fillPath(shape, Qt::black);
    cover.end();
    QPainter cut(&image);
    // DestinationIn keeps each texture pixel scaled by the coverage alpha. Pixels outside the
    // shape meet alpha 0 and vanish.
    cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    cut.drawImage(0, 0, coverage);
}

void Surface::RoundRows(QImage& texture, double roundness) {
    const double lightX = -0.5;
    const double lightZ = 0.866;
    for (int row = 0; row < texture.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(texture.scanLine(row));
        int first = 0;
        // Finds the first and last columns that are at least half opaque. A fully transparent row
        // still runs, but its channels clamp to alpha 0.
        while (first < texture.width() && qAlpha(line[first]) < 128) {
            ++first;
        }
        int last = texture.width() - 1;
        while (last > first && qAlpha(line[last]) < 128) {
            --last;
        }
        const double span = std::max(1, last - first);
        for (int column = 0; column < texture.width(); ++column) {
            // Runs −1 at the row's left edge to 1 at its right, as across a cylinder.
            const double across = std::clamp(2.0 * (column - first) / span - 1.0, -1.0, 1.0);
            const double normalZ = std::sqrt(1.0 - across * across);
            // Light comes from the left. At −0.5 across, lit is 0.25 + 0.75 = 1. At the right edge
            // it is 0, so keep drops to 1 − 0.85 × roundness.
            const double lit = std::max(0.0, lightX * across + lightZ * normalZ);
            const double gloss = std::pow(lit, 24.0) * 0.35;
            const double keep = 1.0 - roundness * (1.0 - lit) * 0.85;
            const QRgb pixel = line[column];
            const int alpha = qAlpha(pixel);
            const auto channel = [&](int value) {
                // Premultiplied channels may not exceed alpha. Gloss moves them toward alpha,
                // which is white for that pixel.
                return std::clamp(static_cast<int>(value * keep + (alpha - value * keep) * gloss),
                                  0, alpha);
            };
            line[column] =
                qRgba(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)), alpha);
        }
    }
}

QColor Surface::Texel(const Noise& noise, const SurfaceStyle& style, double x, double y,
                      double height) {
    const double u = x / (style.scale * style.stretchX);
    const double v = y / (style.scale * style.stretchY);
    // Contrast scales the noise about 0.5 before the clamp, so contrast 1 doubles its deviation
    // from mid-grey.
    const double grain = std::clamp(
        0.5 + (noise.Fractal(u, v, style.octaves) - 0.5) * 2.0 * style.contrast, 0.0, 1.0);
    QColor colour = Palette::Mix(style.dark, style.light, grain);
    // Top light fades out over the top third of the box, and the bottom shade grows over its whole
    // height.
    colour = Palette::Light(colour, style.topLight * std::max(0.0, 1.0 - height * 3.0));
    colour = Palette::Shade(colour, style.bottomShade * height);
    if (style.cracks > 0.0) {
        const double vein =
            noise.Fractal(x / style.crackScale + 311.0, y / style.crackScale + 77.0, 3);
        // Peaks at 1 where the vein noise is 0.5 and falls steeply. At 0.45 it is 0.9^10 ≈ 0.35,
        // which keeps the cracks thin.
        const double crack = std::pow(1.0 - std::abs(2.0 * vein - 1.0), 10.0);
        colour = Palette::Mix(colour, QColor(0, 0, 0), crack * style.cracks);
    }
    // Fully opaque here. The soft edges come from KeepInside.
    colour.setAlpha(255);
    return colour;
}

}  // namespace torvella::painter
