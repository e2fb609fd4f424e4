// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "painter/FishLook.h"

class QPainter;

namespace torvella::painter {

class Random;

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

    void paint(const FishLook& look, const FishPose& pose);
    void school(const FishLook& look, const SchoolPlan& plan, Random& random);

    static FishPose poseAlong(const SchoolPlan& plan, Random& random, double nearness);
    static FishLook fadedInto(const FishLook& look, const QColor& water, double amount);

  private:
    static QPainterPath bodyPath(const FishLook& look);
    static QPainterPath tailPath(const FishLook& look);
    static QPainterPath dorsalPath(const FishLook& look);
    static QPainterPath analPath(const FishLook& look);

    void paintFins(const FishLook& look, bool detailed);
    void paintFinRays(const QPainterPath& fin, QPointF root, const QColor& color);
    void paintBody(const FishLook& look, const QPainterPath& body);
    void paintMarkings(const FishLook& look, const QPainterPath& body);
    void paintBand(const FishLook& look, const FishBand& band);
    void paintModelling(const FishLook& look, const QPainterPath& body);
    void paintRimLight(const FishLook& look, const QPainterPath& body);
    void paintPennant(const FishLook& look);
    void paintFace(const FishLook& look);

    QPainter& painter_;
};

}  // namespace torvella::painter
