// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QVector>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "rules/EconomyHistory.h"
#include "statistics/TimeAxis.h"
#include "statistics/ValueAxis.h"

namespace torvella {

// The four stocks or the four incomes over the game's time, painted: each resource told
// apart by colour, line and marker alike, so that the chart reads in greyscale and to
// colour-blind eyes; merged points as a low-to-high range; completions, payments and raises
// as marks under the plot; the figures under the pointer in a box.
class EconomyChart : public QWidget {
    Q_OBJECT

  public:
    enum class Group { Stocks, Incomes };

    explicit EconomyChart(const EconomyHistory& history, QWidget* parent = nullptr);

    void SetGroup(Group group);
    void SetScale(ValueAxis::Scale scale);
    // Takes up the history as it stands now.
    void Refresh();

    // A resource's colour, from Okabe and Ito's palette.
    static QColor Colour(std::size_t resource);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    // One paint's geometry: the plot's rectangle and its two axes.
    struct Plot {
        QRectF area;
        TimeAxis time;
        ValueAxis values;
        double X(std::int64_t at) const;
        double Y(double value) const;
    };

    std::size_t FirstSeries() const;
    void Describe();
    void PaintEmpty(QPainter& painter) const;
    // The legend across the top, in as many rows as the width needs; returns its bottom.
    double PaintLegend(QPainter& painter) const;
    Plot MakePlot(double top, double bottom) const;
    void PaintValueAxis(QPainter& painter, const Plot& plot) const;
    void PaintTimeAxis(QPainter& painter, const Plot& plot) const;
    void PaintSeries(QPainter& painter, const Plot& plot, std::size_t resource);
    void PaintMarks(QPainter& painter, const Plot& plot);
    void PaintPointer(QPainter& painter, const Plot& plot) const;
    double LineHeight() const;
    double MarkerSize() const;

    const EconomyHistory& history_;
    Group group_ = Group::Stocks;
    ValueAxis::Scale scale_ = ValueAxis::Scale::Linear;
    std::optional<double> pointerX_;
    // Kept from paint to paint, so that a paint allocates nothing per point.
    QPolygonF line_;
    QVector<QLineF> ranges_;
    QVector<QLineF> dashes_;
};

}  // namespace torvella
