// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace torvella::painter {

class Noise;
class Random;

// The reef's building blocks, each lit from above and shaded toward the deep.
class Reef {
  public:
    Reef(QPainter& painter, Random& random, const Noise& noise);

    static QPainterPath blob(const QRectF& box, Random& random, double roughness, int points);

    QPainterPath ground(const QRectF& area, const QColor& color, double roughness);
    void rock(const QRectF& box, const QColor& color);
    void encrust(const QPainterPath& area, int count, double size);
    void branchCoral(QPointF base, double size, const QColor& color, double lean);
    void fanCoral(QPointF base, double size, const QColor& color);
    void boulderCoral(const QRectF& box, const QColor& color);
    void algaeTuft(QPointF base, double size, const QColor& color);
    void tubeSponge(QPointF base, double height, double width, double lean, const QColor& color);
    void softCoral(QPointF base, double size, const QColor& color);
    void bank(const QRectF& band, int count, double scale);
    void pores(const QPainterPath& area, int count, const QColor& color, double size);

  private:
    void branch(QPointF from, double angle, double length, double thickness, int depth,
                const QColor& color);
    void fanBranch(QPointF from, double angle, double length, int depth, const QColor& color);
    void softBranch(QPointF from, double angle, double length, int depth, const QColor& color);
    void polypCluster(QPointF centre, double radius, const QColor& color);
    void bankItem(QPointF base, double size);
    double tubeHalfWidth(QPointF base, double width, double along) const;
    QPainterPath tubeOutline(QPointF base, double height, double width, double lean) const;

    QPainter& painter_;
    Random& random_;
    const Noise& noise_;
};

}  // namespace torvella::painter
