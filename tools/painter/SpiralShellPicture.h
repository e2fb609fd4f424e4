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
    void Paint(QPainter& painter, Random& random) const override;

  private:
    struct Sample {
        bool inside = false;
        QColor colour;
    };

    Sample SampleAt(QPointF point, const Noise& noise) const;
    double WhorlAngle(double direction) const;
    QColor ShellColour(double along, double across, double direction, const Noise& noise) const;
    static double LightOn(double across, double direction);
    void PaintBackdrop(QPainter& painter) const;
    void PaintShell(QPainter& painter, const Noise& noise) const;

    QPointF centre_;
    double scale_;
};

}  // namespace torvella::painter
