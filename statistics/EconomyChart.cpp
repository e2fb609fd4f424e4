// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics/EconomyChart.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "rules/Ledger.h"
#include "statistics/DashedLine.h"
#include "statistics/FigureText.h"
#include "statistics/GameTimeText.h"
#include "windows/RulesWords.h"

namespace torvella {
namespace {

using Point = EconomyHistory::Point;
using Mark = EconomyHistory::Mark;

// Bluish green, blue, vermillion and reddish purple: told apart by every kind of colour
// vision, and from the text on a light or a dark background.
constexpr std::array<QRgb, Ledger::kResources> kChartColours = {0xFF009E73, 0xFF0072B2, 0xFFD55E00,
                                                                0xFFCC79A7};
// Each resource's pen style, indexed by resource; it is used for the legend's sample and for the
// solid series.
constexpr std::array<Qt::PenStyle, Ledger::kResources> kChartLines = {Qt::SolidLine, Qt::DashLine,
                                                                      Qt::DotLine, Qt::DashDotLine};
constexpr double kChartLineWidth = 2;
// The dashes of kChartLines at kChartLineWidth, in pixels, as Qt's pens draw them in the
// legend: cut by DashedLine along the series.
const std::array<std::vector<double>, Ledger::kResources> kChartDashes = {
    std::vector<double>{}, std::vector<double>{8, 4}, std::vector<double>{2, 4},
    std::vector<double>{8, 4, 2, 4}};
// The figures on the value axis and in the pointer's box, in characters.
constexpr std::size_t kAxisFigure = 7;
constexpr std::size_t kBoxFigure = 16;
// How much of the text's colour the grid takes, over the base.
constexpr float kGridShare = 40.0F / 255.0F;

// Circle, square, triangle, diamond, by resource.
void DrawChartMarker(QPainter& painter, std::size_t resource, QPointF centre, double size) {
    // size is the marker's width and height. Every resource above 2 gets the diamond.
    const double half = size / 2;
    switch (resource) {
        case 0:
            painter.drawEllipse(centre, half, half);
            break;
        case 1:
            painter.drawRect(QRectF(centre.x() - half, centre.y() - half, size, size));
            break;
        case 2:
            // The triangle points up, with its apex half a size above the centre.
            painter.drawPolygon(QPolygonF({QPointF(centre.x(), centre.y() - half),
                                           QPointF(centre.x() + half, centre.y() + half),
                                           QPointF(centre.x() - half, centre.y() + half)}));
            break;
        default:
            painter.drawPolygon(QPolygonF(
                {QPointF(centre.x(), centre.y() - half), QPointF(centre.x() + half, centre.y()),
                 QPointF(centre.x(), centre.y() + half), QPointF(centre.x() - half, centre.y())}));
            break;
    }
}

// An upward triangle with its apex at tip and its base a whole size below, so the mark hangs under
// the point given.
void DrawBuiltMark(QPainter& painter, QPointF tip, double size) {
    painter.drawPolygon(QPolygonF({tip, QPointF(tip.x() + size / 2, tip.y() + size),
                                   QPointF(tip.x() - size / 2, tip.y() + size)}));
}

// Flat caps keep the pen from adding length to the ends of each dash; round joins smooth the
// corners of the solid polyline.
QPen SeriesPen(std::size_t resource) {
    QPen pen(EconomyChart::Colour(resource), kChartLineWidth, kChartLines.at(resource));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The point whose span holds a game time: the last one recorded at or before it.
std::size_t PointAtTime(const std::vector<Point>& points, std::int64_t at) {
    // upper_bound finds the first point after at, and the one before it is the answer. With points
    // at 0, 30 and 60, a time of 45 gives index 1, and any time before the first point gives 0.
    // The points must be sorted by time.
    const auto after =
        std::upper_bound(points.begin(), points.end(), at,
                         [](std::int64_t time, const Point& p) { return time < p.at; });
    return after == points.begin() ? 0 : static_cast<std::size_t>(after - points.begin()) - 1;
}

}  // namespace

double EconomyChart::Plot::X(std::int64_t at) const {
    // Times outside the axis are pinned to the plot's edges.
    return area.left() + std::clamp(time.Fraction(at), 0.0, 1.0) * area.width();
}

double EconomyChart::Plot::Y(double value) const {
    // Screen y grows downward, so the fraction is taken up from the bottom. It is not clamped, and
    // the clip in paintEvent trims what falls outside.
    return area.bottom() - values.Fraction(value) * area.height();
}

EconomyChart::EconomyChart(const EconomyHistory& history, QWidget* parent)
    : QWidget(parent), history_(history) {
    // Mouse tracking sends mouseMoveEvent without a button held, for the pointer's box.
    setMouseTracking(true);
    setAccessibleName(tr("Economy chart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The buffers are reserved to the most points the history keeps, so the per-paint appends do
    // not grow them.
    line_.reserve(static_cast<qsizetype>(EconomyHistory::kMostPoints));
    ranges_.reserve(static_cast<qsizetype>(EconomyHistory::kMostPoints));
    Describe();
}

void EconomyChart::SetGroup(Group group) {
    // The accessible description names the group and the scale, so it is rebuilt before the
    // repaint.
    group_ = group;
    Describe();
    update();
}

void EconomyChart::SetScale(ValueAxis::Scale scale) {
    scale_ = scale;
    Describe();
    update();
}

void EconomyChart::Refresh() {
    Describe();
    update();
}

QColor EconomyChart::Colour(std::size_t resource) {
    return QColor::fromRgba(kChartColours.at(resource));
}

QSize EconomyChart::sizeHint() const {
    // Both size hints follow the font's line height, here 40 lines by 20.
    const auto line = static_cast<int>(LineHeight());
    return {line * 40, line * 20};
}

QSize EconomyChart::minimumSizeHint() const {
    const auto line = static_cast<int>(LineHeight());
    return {line * 20, line * 12};
}

std::size_t EconomyChart::FirstSeries() const {
    // Each point's series holds the stocks at 0 to kResources-1 and the incomes after them, so
    // this is the offset of the chosen group.
    return group_ == Group::Stocks ? 0 : Ledger::kResources;
}

void EconomyChart::Describe() {
    if (history_.Points().empty()) {
        setAccessibleDescription(tr("No figures yet"));
        return;
    }
    const QString what = group_ == Group::Stocks ? tr("The stocks") : tr("The incomes");
    setAccessibleDescription(scale_ == ValueAxis::Scale::Linear
                                 ? tr("%1 over the game's time, on a linear scale; the table "
                                      "holds the figures.")
                                       .arg(what)
                                 : tr("%1 over the game's time, on a logarithmic scale; the "
                                      "table holds the figures.")
                                       .arg(what));
}

double EconomyChart::LineHeight() const {
    return QFontMetricsF(font()).height();
}

double EconomyChart::MarkerSize() const {
    // Half a line, rounded, and never under 6 px: a 17 px line gives round(8.5) = 9.
    return std::max(6.0, std::round(LineHeight() * 0.5));
}

void EconomyChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().text().color());
    if (history_.Points().empty()) {
        PaintEmpty(painter);
        return;
    }
    const double pad = LineHeight() / 2;
    const double top = PaintLegend(painter) + pad;
    // The room under the plot holds the time labels and the marks, which start 0.4 marker below
    // the plot and are a marker tall, so 1.8 markers leave a margin.
    const double bottom = height() - pad - LineHeight() - 1.8 * MarkerSize();
    const Plot plot = MakePlot(top, bottom);
    // When the plot is under one line in either direction, only the legend is drawn.
    if (plot.area.width() < LineHeight() || plot.area.height() < LineHeight()) {
        return;
    }
    PaintValueAxis(painter, plot);
    PaintTimeAxis(painter, plot);
    painter.save();
    // The clip is widened by a marker on the left, top and right so that markers at the edges show
    // whole, and by one pixel below.
    painter.setClipRect(plot.area.adjusted(-MarkerSize(), -MarkerSize(), MarkerSize(), 1));
    for (std::size_t resource = 0; resource < Ledger::kResources; ++resource) {
        PaintSeries(painter, plot, resource);
    }
    painter.restore();
    // The marks and the pointer come after the restore because the marks lie under the plot area,
    // outside the clip.
    PaintMarks(painter, plot);
    PaintPointer(painter, plot);
}

void EconomyChart::PaintEmpty(QPainter& painter) const {
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, tr("No figures yet"));
}

// Each entry is placed left to right. The first entry of a row never wraps, so an entry wider than
// the widget keeps a row to itself.
double EconomyChart::PaintLegend(QPainter& painter) const {
    const QFontMetricsF metrics(font());
    const double line = LineHeight();
    const double pad = line / 2;
    const double sample = 2.5 * line;
    const double marker = MarkerSize();
    double x = pad;
    double y = pad;
    // Each entry: its sample, then its words; a row breaks where the next would not fit.
    const auto place = [&](const QString& words) {
        const double width = sample + pad + metrics.horizontalAdvance(words);
        if (x > pad && x + width > this->width() - pad) {
            x = pad;
            y += line;
        }
        const QRectF at(x, y, width, line);
        // A line's width separates one entry from the next.
        x += width + line;
        return at;
    };
    const QColor text = palette().text().color();
    for (std::size_t resource = 0; resource < Ledger::kResources; ++resource) {
        const QString words = RulesWords::ResourceName(resource);
        const QRectF at = place(words);
        const double middle = at.center().y();
        // The sample is the series' pen with its filled marker in the middle, as the series is
        // drawn.
        painter.setPen(SeriesPen(resource));
        painter.drawLine(QPointF(at.left(), middle), QPointF(at.left() + sample, middle));
        painter.setPen(Colour(resource));
        painter.setBrush(Colour(resource));
        DrawChartMarker(painter, resource, QPointF(at.left() + sample / 2, middle), marker);
        painter.setPen(text);
        painter.drawText(at.adjusted(sample + pad, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         words);
    }
    const QString built = tr("construction completed");
    QRectF at = place(built);
    painter.setBrush(text);
    // The tip is raised half a marker so that the triangle sits centred on the row.
    DrawBuiltMark(painter, QPointF(at.left() + sample / 2, at.center().y() - marker / 2), marker);
    painter.drawText(at.adjusted(sample + pad, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, built);
    const QString paid = tr("order paid");
    at = place(paid);
    // A vertical stroke a marker tall, as PaintMarks draws a payment.
    painter.drawLine(QPointF(at.left() + sample / 2, at.center().y() - marker / 2),
                     QPointF(at.left() + sample / 2, at.center().y() + marker / 2));
    painter.drawText(at.adjusted(sample + pad, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, paid);
    const QString raised = tr("income raised (its resource's marker)");
    at = place(raised);
    // Raises are drawn hollow; the legend shows resource 0's circle as the example.
    painter.setBrush(Qt::NoBrush);
    DrawChartMarker(painter, 0, QPointF(at.left() + sample / 2, at.center().y()), marker);
    painter.drawText(at.adjusted(sample + pad, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, raised);
    return y + line;
}

// The value axis spans the low and high of every point in the chosen group's four series, then
// settles on the scale. The left margin is set by the widest tick label.
EconomyChart::Plot EconomyChart::MakePlot(double top, double bottom) const {
    const std::vector<Point>& points = history_.Points();
    ValueAxis values;
    for (const Point& point : points) {
        for (std::size_t series = FirstSeries(); series < FirstSeries() + Ledger::kResources;
             ++series) {
            values.Include(point.series.at(series).low);
            values.Include(point.series.at(series).high);
        }
    }
    values.Settle(scale_);
    const QFontMetricsF metrics(font());
    const double pad = LineHeight() / 2;
    // At most one tick every two lines: 400 px at a 20 px line gives 10. PaintValueAxis asks for
    // the same count from the area's height, which equals bottom minus top, so the labels measured
    // here are the ones drawn.
    const auto most = static_cast<std::size_t>(std::max(0.0, (bottom - top) / (2 * LineHeight())));
    double labels = 0;
    for (const double tick : values.Ticks(std::max<std::size_t>(most, 1))) {
        labels = std::max(labels, metrics.horizontalAdvance(FigureText::Fit(tick, kAxisFigure, 2)));
    }
    const double left = pad + labels + pad;
    // Half a time label's width is left on the right, so a label centred on the plot's right edge
    // is not cut.
    const double right = width() - pad - metrics.horizontalAdvance(QStringLiteral("000:00")) / 2;
    return Plot{.area = QRectF(QPointF(left, top), QPointF(right, bottom)),
                .time = TimeAxis(points.front().at, std::max(points.back().at, history_.Elapsed())),
                .values = values};
}

void EconomyChart::PaintValueAxis(QPainter& painter, const Plot& plot) const {
    const double pad = LineHeight() / 2;
    const auto most = static_cast<std::size_t>(plot.area.height() / (2 * LineHeight()));
    // A faint line the colour of the text on the base, opaque and on whole pixels: a
    // translucent, smoothed line across a 4K chart costs as much as all the series.
    const QColor text = palette().text().color();
    const QColor base = palette().base().color();
    // Blends from the base toward the text by kGridShare, about 0.157: a white base with black
    // text gives 1 − 0.157 ≈ 0.843 in each channel.
    const auto mix = [](float under, float over) { return under + (over - under) * kGridShare; };
    const QColor grid =
        QColor::fromRgbF(mix(base.redF(), text.redF()), mix(base.greenF(), text.greenF()),
                         mix(base.blueF(), text.blueF()));
    for (const double tick : plot.values.Ticks(std::max<std::size_t>(most, 1))) {
        const double y = plot.Y(tick);
        painter.setPen(QPen(grid, 0));
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Width 0 gives a one-pixel line, and a pixel's centre (floor + 0.5) lets it fill exactly
        // one row without smoothing.
        const double row = std::floor(y) + 0.5;
        painter.drawLine(QPointF(plot.area.left(), row), QPointF(plot.area.right(), row));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(text);
        // Each label is right-aligned so that it ends half a line short of the plot's left edge.
        painter.drawText(QRectF(0, y - LineHeight() / 2, plot.area.left() - pad, LineHeight()),
                         Qt::AlignRight | Qt::AlignVCenter, FigureText::Fit(tick, kAxisFigure, 2));
    }
    // The axes are drawn after the grid, in the text's colour, so the grid does not cross them.
    painter.drawLine(plot.area.bottomLeft(), plot.area.topLeft());
    painter.drawLine(plot.area.bottomLeft(), plot.area.bottomRight());
}

void EconomyChart::PaintTimeAxis(QPainter& painter, const Plot& plot) const {
    const QFontMetricsF metrics(font());
    // Each time label is the width of "000:00" plus a line of space, and that width decides how
    // many ticks fit.
    const double label = metrics.horizontalAdvance(QStringLiteral("000:00")) + LineHeight();
    // The labels' row lies one and a half lines above the widget's bottom.
    const double y = height() - LineHeight() / 2 - LineHeight();
    const auto most = static_cast<std::int64_t>(plot.area.width() / label);
    for (const std::int64_t tick : plot.time.Ticks(std::max<std::int64_t>(most, 1))) {
        const double x = plot.X(tick);
        painter.drawLine(QPointF(x, plot.area.bottom()), QPointF(x, plot.area.bottom() + 3));
        painter.drawText(QRectF(x - label / 2, y, label, LineHeight()), Qt::AlignCenter,
                         GameTimeText::Axis(tick));
    }
}

// Builds line_ from each point's first value and ranges_ from each point whose low is below its
// high. The ranges are drawn first, and the line goes over them.
void EconomyChart::PaintSeries(QPainter& painter, const Plot& plot, std::size_t resource) {
    const std::size_t series = FirstSeries() + resource;
    line_.clear();
    ranges_.clear();
    for (const Point& point : history_.Points()) {
        const EconomyHistory::Span& span = point.series.at(series);
        const double x = plot.X(point.at);
        line_.append(QPointF(x, plot.Y(span.first)));
        if (span.low < span.high) {
            ranges_.append(QLineF(x, plot.Y(span.low), x, plot.Y(span.high)));
        }
    }
    const QColor colour = Colour(resource);
    // The ranges stand upright on whole pixels, where smoothing adds nothing but cost.
    painter.setPen(QPen(colour, kChartLineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawLines(ranges_);
    painter.setRenderHint(QPainter::Antialiasing);
    // A dashed series is cut into separate strokes, which are drawn with the solid pen set above
    // for the ranges.
    if (kChartDashes.at(resource).empty()) {
        painter.setPen(SeriesPen(resource));
        painter.drawPolyline(line_);
    } else {
        DashedLine::Cut(line_, kChartDashes.at(resource), dashes_);
        painter.drawLines(dashes_);
    }
    // Markers a few line heights apart, each resource's shifted, so that they do not cover
    // one another where the lines meet.
    const double spacing = 8 * LineHeight();
    // Resource r's first marker is at r + 0.5 quarters of the spacing: at a 20 px line the spacing
    // is 160, so the first markers fall at 20, 60, 100 and 140 px. Each later marker goes on the
    // first point at least a spacing past the last one.
    double next = plot.area.left() + (static_cast<double>(resource) + 0.5) * spacing / 4;
    painter.setPen(colour);
    painter.setBrush(colour);
    for (const QPointF& at : line_) {
        if (at.x() >= next) {
            DrawChartMarker(painter, resource, at, MarkerSize());
            next = at.x() + spacing;
        }
    }
}

void EconomyChart::PaintMarks(QPainter& painter, const Plot& plot) {
    const double size = MarkerSize();
    const double top = plot.area.bottom() + size * 0.4;
    const QColor text = palette().text().color();
    // ranges_ is reused to collect the payment strokes, which are drawn together once the loop
    // ends.
    ranges_.clear();
    for (const Mark& mark : history_.Marks()) {
        // Marks outside the time axis are skipped, because X would pin them to an edge.
        if (mark.at < plot.time.Start() || mark.at > plot.time.End()) {
            continue;
        }
        const double x = plot.X(mark.at);
        switch (mark.kind) {
            case EconomyHistory::MarkKind::Paid:
                ranges_.append(QLineF(x, top, x, top + size));
                break;
            case EconomyHistory::MarkKind::Built:
                painter.setPen(text);
                painter.setBrush(text);
                DrawBuiltMark(painter, QPointF(x, top), size);
                break;
            case EconomyHistory::MarkKind::Raised: {
                const auto resource = static_cast<std::size_t>(
                    std::clamp<std::int32_t>(mark.subject, 0, Ledger::kLastResource));
                painter.setPen(Colour(resource));
                painter.setBrush(Qt::NoBrush);
                // A hollow marker at 0.8 of the size, centred on the marks' row.
                DrawChartMarker(painter, resource, QPointF(x, top + size / 2), size * 0.8);
                break;
            }
        }
    }
    painter.setPen(text);
    painter.drawLines(ranges_);
}

void EconomyChart::PaintPointer(QPainter& painter, const Plot& plot) const {
    // Nothing is drawn when the pointer is away or lies outside the plot horizontally.
    if (!pointerX_ || *pointerX_ < plot.area.left() || *pointerX_ > plot.area.right()) {
        return;
    }
    const double x = *pointerX_;
    const std::vector<Point>& points = history_.Points();
    const Point& point =
        points.at(PointAtTime(points, plot.time.At((x - plot.area.left()) / plot.area.width())));
    const QColor text = palette().text().color();
    painter.setPen(QPen(text, 1, Qt::DashLine));
    painter.drawLine(QPointF(x, plot.area.top()), QPointF(x, plot.area.bottom()));

    QStringList lines{GameTimeText::Exact(point.at)};
    for (std::size_t resource = 0; resource < Ledger::kResources; ++resource) {
        const EconomyHistory::Span& span = point.series.at(FirstSeries() + resource);
        const QString first = FigureText::Fit(span.first, kBoxFigure, 4);
        // A merged point shows its range after its first value.
        lines << (span.low < span.high
                      ? tr("%1: %2 (%3 to %4)")
                            .arg(RulesWords::ResourceName(resource), first,
                                 FigureText::Fit(span.low, kBoxFigure, 4),
                                 FigureText::Fit(span.high, kBoxFigure, 4))
                      : tr("%1: %2").arg(RulesWords::ResourceName(resource), first));
    }
    const QFontMetricsF metrics(font());
    const double line = LineHeight();
    const double swatch = 1.5 * line;
    double widest = 0;
    for (const QString& words : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(words));
    }
    // Five lines (the time and the four resources) plus half a line, which leaves a quarter line
    // above and below.
    const QSizeF size(swatch + widest + line, line * (static_cast<double>(lines.size()) + 0.5));
    QPointF corner(x + line / 2, plot.area.top());
    // A box that would run past the right edge flips to the pointer's left, but never past the
    // widget's left edge.
    if (corner.x() + size.width() > width()) {
        corner.setX(std::max(0.0, x - line / 2 - size.width()));
    }
    const QRectF box(corner, size);
    painter.setPen(text);
    painter.setBrush(palette().toolTipBase());
    painter.drawRect(box);
    painter.setPen(palette().toolTipText().color());
    double y = box.top() + line / 4;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QRectF row(box.left() + line / 2, y, box.width() - line, line);
        // Row 0 is the time; rows 1 to 4 are resources 0 to 3, each with a marker in its swatch.
        if (index > 0) {
            const auto resource = static_cast<std::size_t>(index - 1);
            painter.setPen(Colour(resource));
            painter.setBrush(Colour(resource));
            DrawChartMarker(painter, resource, QPointF(row.left() + line / 2, row.center().y()),
                            MarkerSize());
            // An enlarged marker is also drawn on the series itself, at the chosen point's time
            // and first value.
            DrawChartMarker(
                painter, resource,
                QPointF(plot.X(point.at), plot.Y(point.series.at(FirstSeries() + resource).first)),
                MarkerSize() * 1.5);
            painter.setPen(palette().toolTipText().color());
        }
        painter.drawText(row.adjusted(swatch, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         lines.at(index));
        y += line;
    }
}

void EconomyChart::mouseMoveEvent(QMouseEvent* event) {
    // Only x is kept, since the box follows the pointer across time.
    pointerX_ = event->position().x();
    update();
}

void EconomyChart::leaveEvent(QEvent* /*event*/) {
    // Clearing the position removes the pointer's line and box on the next paint.
    pointerX_.reset();
    update();
}

}  // namespace torvella
