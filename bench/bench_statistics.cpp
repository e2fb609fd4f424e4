// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics chart: how long one paint of a full history takes (1024 points, full
// marks, merged spans, the pointer's box shown) at 1024 x 768 and at 3840 x 2160, each the
// median of many paints into an image (the chart's own paint: it fills its background itself); and
// how many bytes the history holds at its bound. Prints key=value lines.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/Summary.h"
#include "rules/EconomyHistory.h"
#include "rules/Ledger.h"
#include "statistics/EconomyChart.h"

namespace {

using torvella::EconomyHistory;
using torvella::bench::BenchClock;
using torvella::bench::Summary;

constexpr int kPaints = 60;

// Long enough that the history merges its points several times over, with figures growing
// from hundreds to beyond 1e300 and a payment, a completion or a raise every few ticks.
EconomyHistory FullHistory() {
    EconomyHistory history;
    torvella::Ledger::Texts stocks{"100", "200", "100", "50"};
    const torvella::Ledger::Texts incomes{"25", "25", "25", "25"};
    std::vector<double> figures{100, 200, 100, 50};
    for (std::int64_t tick = 0; history.Marks().size() < EconomyHistory::kMostMarks ||
                                tick < 8 * static_cast<std::int64_t>(EconomyHistory::kMostPoints);
         ++tick) {
        const std::int64_t at = tick * torvella::Ledger::kIncomeTickMs;
        for (std::size_t resource = 0; resource < figures.size(); ++resource) {
            figures.at(resource) =
                std::min(figures.at(resource) * (1.08 + 0.01 * static_cast<double>(resource)) +
                             static_cast<double>((tick * 37) % 500),
                         1e306);
            stocks.at(resource) = std::to_string(figures.at(resource));
        }
        history.Record(at, stocks, incomes);
        history.MarkPaid(at);
        if (tick % 3 == 0) {
            history.MarkRaised(at, static_cast<std::size_t>(tick % 4), 50);
        }
        if (tick % 40 == 0) {
            history.MarkBuilt(at, static_cast<std::int32_t>(1 + tick % 7));
        }
    }
    return history;
}

Summary PaintTimes(torvella::EconomyChart& chart, QSize size) {
    chart.resize(size);
    QMouseEvent move(QEvent::MouseMove, QPointF(size.width() * 0.6, size.height() / 2.0), QPointF(),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &move);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    chart.render(&image, {}, {}, QWidget::DrawChildren);
    std::vector<double> times;
    for (int paint = 0; paint < kPaints; ++paint) {
        const std::int64_t before = BenchClock::NowNs();
        chart.render(&image, {}, {}, QWidget::DrawChildren);
        times.push_back(BenchClock::ToMs(BenchClock::NowNs() - before));
    }
    return Summary::Of(times);
}

void Print(const char* name, const Summary& summary) {
    std::printf("%s_median_ms=%.3f\n%s_max_ms=%.3f\n", name, summary.median, name, summary.max);
}

std::size_t Bytes(const EconomyHistory& history) {
    return sizeof(EconomyHistory) + history.Points().capacity() * sizeof(EconomyHistory::Point) +
           history.Marks().capacity() * sizeof(EconomyHistory::Mark);
}

}  // namespace

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    const EconomyHistory history = FullHistory();
    torvella::EconomyChart chart(history);
    for (const auto scale :
         {torvella::ValueAxis::Scale::Linear, torvella::ValueAxis::Scale::Logarithmic}) {
        chart.SetScale(scale);
        const bool linear = scale == torvella::ValueAxis::Scale::Linear;
        Print(linear ? "paint_1024x768_linear" : "paint_1024x768_log",
              PaintTimes(chart, QSize(1024, 768)));
        Print(linear ? "paint_3840x2160_linear" : "paint_3840x2160_log",
              PaintTimes(chart, QSize(3840, 2160)));
    }
    std::printf("points=%zu\nmarks=%zu\nhistory_bytes=%zu\n", history.Points().size(),
                history.Marks().size(), Bytes(history));
    return 0;
}
