// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "painter/FishLook.h"
#include "random/Random.h"

class QPainter;

namespace torvella::painter {

// Where one fish swims: its centre, length in pixels, heading in degrees and which way it faces.
struct FishPose {
    QPointF centre{};
    double length = 40.0;
    double heading = 0.0;
    bool facingLeft = false;
};

// The crowd of fish a school is made of. The school streams along a curve from `from` to `to`,
// every fish heading the way the curve runs; far members come out smaller and fade into the water.
struct SchoolPlan {
    QPointF from{};
    QPointF bend{};
    QPointF to{};
    double thickness = 40.0;
    int count = 30;
    double length = 20.0;
    QColor water{};
    double farFade = 0.6;
};

// Draws fish of any look in a unit space where the fish is one long and faces +x.
class FishPainter {
  public:
    explicit FishPainter(QPainter& painter);

    void Paint(const FishLook& look, const FishPose& pose);
    void School(const FishLook& look, const SchoolPlan& plan, Random& random);

    static FishPose PoseAlong(const SchoolPlan& plan, Random& random, double nearness);
    static FishLook FadedInto(const FishLook& look, const QColor& water, double amount);

  private:
    static QPainterPath BodyPath(const FishLook& look);
    static QPainterPath TailPath(const FishLook& look);
    static QPainterPath DorsalPath(const FishLook& look);
    static QPainterPath AnalPath(const FishLook& look);

    void PaintFins(const FishLook& look, bool detailed);
    void PaintFinRays(const QPainterPath& fin, QPointF root, const QColor& color);
    void PaintBody(const FishLook& look, const QPainterPath& body);
    void PaintMarkings(const FishLook& look, const QPainterPath& body);
    void PaintBand(const FishLook& look, const FishBand& band);
    void PaintModelling(const FishLook& look, const QPainterPath& body);
    void PaintRimLight(const FishLook& look, const QPainterPath& body);
    void PaintPennant(const FishLook& look);
    void PaintFace(const FishLook& look);

    QPainter& painter_;
};

}  // namespace torvella::painter
