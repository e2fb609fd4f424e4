// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPoint>

class QImage;
class QPainter;
class QPainterPath;

namespace torvella::painter {

class Noise;

// How a textured surface looks: two tones mixed by noise and lit from above; a round
// surface is also shaded across each row as a cylinder lit from the upper left.
struct SurfaceStyle {
    QColor dark;
    QColor light;
    double scale = 20.0;
    int octaves = 4;
    double contrast = 1.0;
    double stretchX = 1.0;
    double stretchY = 1.0;
    double topLight = 0.25;
    double bottomShade = 0.5;
    double roundness = 0.0;
    double cracks = 0.0;
    double crackScale = 30.0;
};

// Fills a shape pixel by pixel with noise-driven texture and soft antialiased edges, the
// remedy against flat fills. Works in device pixels: call it with an untransformed painter.
class Surface {
  public:
    static void Fill(QPainter& painter, const QPainterPath& shape, const Noise& noise,
                     const SurfaceStyle& style);
    static void KeepInside(QImage& image, const QPainterPath& shape, QPoint origin);

  private:
    static void RoundRows(QImage& texture, double roundness);
    static QColor Texel(const Noise& noise, const SurfaceStyle& style, double x, double y,
                        double height);
};

}  // namespace torvella::painter
