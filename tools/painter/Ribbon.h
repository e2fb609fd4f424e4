// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>
#include <QPointF>

namespace torvella::painter {

// A strip that follows a curve and tapers from one width to another: the shape of tentacles,
// weed fronds and fish pennants, which plain pen strokes render as lifeless tubes.
class Ribbon {
  public:
    static QPainterPath Along(QPointF from, QPointF bend, QPointF to, double startWidth,
                              double endWidth);
    static QPointF PointAt(QPointF from, QPointF bend, QPointF to, double t);
};

}  // namespace torvella::painter
