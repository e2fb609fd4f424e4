// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

#include "painter/Artwork.h"

namespace torvella::painter {

class Noise;

// A brown and white spiral shell lit on black. Drawn pixel by pixel: the shell is a logarithmic
// spiral whose last whorl hides the earlier ones, shaded as a swelling surface and striped
// along its growth lines.
class SpiralShellPicture : public Artwork {
  public:
    SpiralShellPicture();

  protected:
    void paint(QPainter& painter, Random& random) const override;

  private:
    struct Sample {
        bool inside = false;
        QColor colour;
    };

    Sample sample(QPointF point, const Noise& noise) const;
    double whorlAngle(double direction) const;
    QColor shellColour(double along, double across, double direction, const Noise& noise) const;
    static double lightOn(double across, double direction);
    void paintBackdrop(QPainter& painter) const;
    void paintShell(QPainter& painter, const Noise& noise) const;

    QPointF centre_;
    double scale_;
};

}  // namespace torvella::painter
