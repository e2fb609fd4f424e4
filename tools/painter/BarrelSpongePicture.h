// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

#include "painter/Artwork.h"

namespace torvella::painter {

class Scene;

// Large orange barrel sponges on the reef: bulging vases with ribbed flanks and a wide,
// dark mouth.
class BarrelSpongePicture : public Artwork {
  public:
    BarrelSpongePicture();

  protected:
    void Paint(QPainter& painter, Random& random) const override;

  private:
    struct Barrel {
        QPointF base;
        double height = 0.0;
        double width = 0.0;
        QColor colour;
    };

    static double HalfWidth(const Barrel& barrel, double along);
    static QPainterPath Outline(const Barrel& barrel);
    static void PaintBarrel(Scene& scene, const Barrel& barrel);
    static void PaintRibs(Scene& scene, const Barrel& barrel, const QPainterPath& body);
    static void PaintMouth(Scene& scene, const Barrel& barrel);
};

}  // namespace torvella::painter
