// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <cmath>
#include <limits>
#include <optional>

#include "statistics/EconomyChart.h"
#include "tests/CaseName.h"
#include "tests/statistics/ChartPixels.h"
#include "tests/statistics/Histories.h"

namespace torvella {
namespace {

using tests::Figures;
using tests::kLargest;
using tests::Near;
using tests::PixelsOf;

const QSize kChartSize(800, 600);

QImage Painted(EconomyChart& chart, double ratio = 1) {
    chart.resize(kChartSize);
    QImage image(kChartSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    chart.render(&image);
    return image;
}

// The row of a resource's line in the columns around `x`: the lowest pixels of its colour
// there, for the legend above the plot shows the colour too.
std::optional<double> LineRow(const QImage& image, std::size_t resource, int x, int halfWidth) {
    const QColor colour = EconomyChart::Colour(resource);
    std::optional<int> lowest;
    for (int column = x - halfWidth; column <= x + halfWidth; ++column) {
        for (int row = image.height() - 1; row >= 0; --row) {
            if (Near(image.pixel(column, row), colour)) {
                lowest = std::max(lowest.value_or(row), row);
                break;
            }
        }
    }
    return lowest;
}

struct PlacingCase {
    std::string what;
    EconomyChart::Group group;
    ValueAxis::Scale scale;
    Figures figures;
    // Where each resource's line belongs, from 0 at the plot's bottom to 1 at its top.
    std::array<double, 4> fractions;
};

class ChartPlacingTest : public ::testing::TestWithParam<PlacingCase> {};

// Each resource's line is found in its own colour, at the height its figure puts it: the
// rows of the four lines lie on one straight line against the expected fractions.
TEST_P(ChartPlacingTest, FindsEachSeriesColourWhereItsFigurePutsIt) {
    const PlacingCase& c = GetParam();
    const EconomyHistory history = tests::HistoryOf(tests::FlatPoints(10, c.figures));
    EconomyChart chart(history);
    chart.SetGroup(c.group);
    chart.SetScale(c.scale);
    const QImage image = Painted(chart);
    std::array<double, 4> rows{};
    for (std::size_t resource = 0; resource < rows.size(); ++resource) {
        const auto row = LineRow(image, resource, image.width() / 2, 15);
        ASSERT_TRUE(row) << "resource " << resource;
        rows.at(resource) = *row;
    }
    const double top = rows.at(3);
    const double perFraction = (rows.at(0) - top) / (c.fractions.at(3) - c.fractions.at(0));
    EXPECT_GT(perFraction, kChartSize.height() / 3.0);
    for (std::size_t resource = 0; resource < rows.size(); ++resource) {
        EXPECT_NEAR(rows.at(resource),
                    top + (c.fractions.at(3) - c.fractions.at(resource)) * perFraction, 3)
            << "resource " << resource;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ChartPlacingTest,
    ::testing::Values(PlacingCase{"linear stocks from zero",
                                  EconomyChart::Group::Stocks,
                                  ValueAxis::Scale::Linear,
                                  Figures{100, 200, 300, 400, 1, 1, 1, 1},
                                  {0.25, 0.5, 0.75, 1}},
                      PlacingCase{"incomes apart from the stocks",
                                  EconomyChart::Group::Incomes,
                                  ValueAxis::Scale::Linear,
                                  Figures{9000, 9000, 9000, 9000, 25, 50, 75, 100},
                                  {0.25, 0.5, 0.75, 1}},
                      PlacingCase{"linear across the widest span",
                                  EconomyChart::Group::Stocks,
                                  ValueAxis::Scale::Linear,
                                  Figures{-kLargest, 0, kLargest / 2, kLargest},
                                  {0, 0.5, 0.75, 1}},
                      PlacingCase{"logarithmic by decades",
                                  EconomyChart::Group::Stocks,
                                  ValueAxis::Scale::Logarithmic,
                                  Figures{10, 100, 1000, 10000},
                                  {0, 1.0 / 3, 2.0 / 3, 1}},
                      PlacingCase{"logarithmic up to 1e300",
                                  EconomyChart::Group::Stocks,
                                  ValueAxis::Scale::Logarithmic,
                                  Figures{1e297, 1e298, 1e299, 1e300},
                                  {0, 1.0 / 3, 2.0 / 3, 1}},
                      PlacingCase{"logarithmic with zero on the bottom",
                                  EconomyChart::Group::Stocks,
                                  ValueAxis::Scale::Logarithmic,
                                  Figures{0, 200, 2000, 20000},
                                  {0, std::log10(2.0) / 3, (1 + std::log10(2.0)) / 3,
                                   (2 + std::log10(2.0)) / 3}}),
    tests::CaseName());

// Drawn in the widget's own units, the chart fills a screen of twice the pixels alike.
TEST(EconomyChartTest, PaintsTheSameChartAtTwiceThePixels) {
    const EconomyHistory history =
        tests::HistoryOf(tests::FlatPoints(10, Figures{100, 200, 300, 400}));
    EconomyChart chart(history);
    const QImage single = Painted(chart);
    const QImage twice = Painted(chart, 2);
    ASSERT_EQ(twice.width(), 2 * single.width());
    for (std::size_t resource = 0; resource < 4; ++resource) {
        const auto row = LineRow(single, resource, single.width() / 2, 15);
        const auto doubled = LineRow(twice, resource, twice.width() / 2, 30);
        ASSERT_TRUE(row && doubled) << "resource " << resource;
        EXPECT_NEAR(*doubled, 2 * *row, 4) << "resource " << resource;
    }
}

// A merged point's highest figure shows even where its first does not reach it.
TEST(EconomyChartTest, DrawsAMergedPointsPeak) {
    std::vector<EconomyHistory::Point> points = tests::FlatPoints(10, Figures{100, 400, 300, 200});
    const EconomyHistory flat = tests::HistoryOf(points);
    points.at(5).series.at(0).high = 250;
    const EconomyHistory merged = tests::HistoryOf(points);
    EconomyChart flatChart(flat);
    EconomyChart mergedChart(merged);
    const QImage flatImage = Painted(flatChart);
    const QImage mergedImage = Painted(mergedChart);
    const int at300 = static_cast<int>(*LineRow(flatImage, 2, 400, 15));
    const int at200 = static_cast<int>(*LineRow(flatImage, 3, 400, 15));
    EXPECT_EQ(PixelsOf(flatImage, 0, at300 + 4, at200 - 4), 0U);
    EXPECT_GT(PixelsOf(mergedImage, 0, at300 + 4, at200 - 4), 10U);
}

TEST(EconomyChartTest, SaysSoWhenThereAreNoFiguresYet) {
    const EconomyHistory history;
    EconomyChart chart(history);
    const QImage image = Painted(chart);
    EXPECT_EQ(chart.accessibleDescription(), "No figures yet");
    const QColor text = chart.palette().text().color();
    const auto dark = [&](int left, int top, int width, int height) {
        int found = 0;
        for (int row = top; row < top + height; ++row) {
            for (int column = left; column < left + width; ++column) {
                found += Near(image.pixel(column, row), text) ? 1 : 0;
            }
        }
        return found;
    };
    // Words in the middle, and no axis along the left or the bottom.
    EXPECT_GT(dark(200, 250, 400, 100), 20);
    EXPECT_EQ(dark(0, 0, 150, 600), 0);
    EXPECT_EQ(dark(0, 450, 800, 150), 0);
}

// The pointer's line and box come and go with the pointer, wherever it is, and a pointer
// before the first point or past the last finds a point all the same.
TEST(EconomyChartTest, ShowsTheFiguresUnderThePointer) {
    for (const std::size_t count : {std::size_t{1}, std::size_t{10}}) {
        SCOPED_TRACE(count);
        const EconomyHistory history =
            tests::HistoryOf(tests::FlatPoints(count, Figures{100, 200, 300, 400}));
        EconomyChart chart(history);
        const QImage still = Painted(chart);
        for (const int x : {0, 60, 400, 760}) {
            SCOPED_TRACE(x);
            QMouseEvent move(QEvent::MouseMove, QPointF(x, 300), chart.mapToGlobal(QPointF(x, 300)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&chart, &move);
            const QImage pointed = Painted(chart);
            if (x >= 60) {
                EXPECT_NE(pointed, still);
            }
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(&chart, &leave);
            EXPECT_EQ(Painted(chart), still);
        }
    }
}

}  // namespace
}  // namespace torvella
