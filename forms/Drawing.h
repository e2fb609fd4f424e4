// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <vector>

class QPainter;

namespace torvella::forms {

// What a form draws on its own surface, beneath its controls. It is kept as lines and
// circles rather than pixels, so it survives repaints and stays sharp at any scale.
class Drawing {
  public:
    void SetWidth(int pixels) { widthPixels_ = pixels; }
    // Each returns the rectangle (twips) that the new stroke covers.
    QRectF Line(QPointF fromTwips, QPointF toTwips, QRgb colour);
    QRectF Circle(QPointF centreTwips, double radiusTwips, QRgb colour);
    // Returns the rectangle that the removed strokes covered.
    QRectF Clear();

    void Paint(QPainter& painter) const;

  private:
    struct Stroke {
        bool circle = false;
        QPointF from;
        QPointF to;
        double radius = 0;
        QRgb colour = 0;
        double widthTwips = 0;
    };

    QRectF Bounds(const Stroke& stroke) const;
    QRectF Add(const Stroke& stroke);

    std::vector<Stroke> strokes_;
    QRectF covered_;
    int widthPixels_ = 1;
};

}  // namespace torvella::forms
