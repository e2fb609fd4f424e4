// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

#include "random/Random.h"

class QPainter;

namespace torvella::painter {

// How one bed of tentacles is coloured and which way the current leans it.
struct TentacleTone {
    QColor stem;
    QColor tip;
    double sway = 0.0;
};

// The clown fish's anemone: beds of tapering tentacles with bulbous tips, painted from the
// back row to the front so nearer tentacles overlap farther ones.
class Anemone {
  public:
    Anemone(QPainter& painter, Random& random);

    void Bed(const QRectF& area, int count, double scale, const TentacleTone& tone);

  private:
    void Tentacle(QPointF base, double length, double thickness, const TentacleTone& tone);

    QPainter& painter_;
    Random& random_;
};

}  // namespace torvella::painter
