// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

#include "random/Random.h"

class QPainter;

namespace torvella::painter {

class Noise;
class Reef;

// The parts of a sunken ship: rusted plating, portholes, railings and beams, all overgrown.
class Wreck {
  public:
    Wreck(QPainter& painter, Random& random, const Noise& noise);

    QPainterPath Hull(const QPolygonF& outline, const QLineF& deck);
    QPainterPath Beam(QPointF from, QPointF to, double thickness);
    void Porthole(QPointF centre, double radius);
    void Breach(const QRectF& where);
    void DeckEdge(const QLineF& deck);
    void Rail(const QLineF& deck, double height);
    void Overgrow(Reef& reef, const QLineF& edge, int count, double scale);

  private:
    void Seams(const QPainterPath& hull, const QLineF& deck);
    void Rivets(QPointF from, QPointF to, double spacing);

    QPainter& painter_;
    Random& random_;
    const Noise& noise_;
};

}  // namespace torvella::painter
