#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace torvella::painter {

class Random;

// The reef's building blocks, each lit from above and shaded toward the deep.
class Reef {
  public:
    Reef(QPainter& painter, Random& random);

    static QPainterPath blob(const QRectF& box, Random& random, double roughness, int points);

    void ground(const QRectF& area, const QColor& color, double roughness);
    void rock(const QRectF& box, const QColor& color);
    void branchCoral(QPointF base, double size, const QColor& color, double lean);
    void fanCoral(QPointF base, double size, const QColor& color);
    void brainCoral(const QRectF& box, const QColor& color);
    void tubeSponge(QPointF base, double height, double width, double lean, const QColor& color);
    void softCoral(QPointF base, double size, const QColor& color);
    void clutter(const QRectF& band, int count, double scale);
    void speckle(const QPainterPath& area, int count, const QColor& color, double size);

  private:
    void branch(QPointF from, double angle, double length, double thickness, int depth,
                const QColor& color);
    void fanBranch(QPointF from, double angle, double length, int depth, const QColor& color);
    void softBranch(QPointF from, double angle, double length, int depth, const QColor& color);
    void polypCluster(QPointF centre, double radius, const QColor& color);

    QPainter& painter_;
    Random& random_;
};

}  // namespace torvella::painter
