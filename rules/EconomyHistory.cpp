// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/EconomyHistory.h"

#include <algorithm>
#include <utility>

#include "rules/NumberText.h"

namespace torvella {
namespace {

using Point = EconomyHistory::Point;
using Mark = EconomyHistory::Mark;

Point Merged(const Point& older, const Point& newer) {
    Point point = older;
    for (std::size_t i = 0; i < point.series.size(); ++i) {
        point.series[i].low = std::min(older.series[i].low, newer.series[i].low);
        point.series[i].high = std::max(older.series[i].high, newer.series[i].high);
    }
    return point;
}

// Neighbours in pairs from the oldest, the newest point left as it is: the span of every
// point doubles and the figures as they stand now stay exact.
void HalvePoints(std::vector<Point>& points) {
    std::vector<Point> halved;
    halved.reserve(points.size() / 2 + 1);
    const std::size_t older = points.size() - 1;
    std::size_t i = 0;
    for (; i + 1 < older; i += 2) {
        halved.push_back(Merged(points[i], points[i + 1]));
    }
    for (; i < points.size(); ++i) {
        halved.push_back(points[i]);
    }
    points = std::move(halved);
}

bool Alike(const Mark& a, const Mark& b) {
    return a.kind == b.kind && a.subject == b.subject;
}

// Each run of alike marks (payments; raises of one income) merges in pairs, whatever lies
// between them; a completed building stands alone, for there are few.
void HalveMarks(std::vector<Mark>& marks) {
    std::vector<Mark> halved;
    std::vector<bool> taken(marks.size(), false);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (taken[i]) {
            continue;
        }
        Mark mark = marks[i];
        taken[i] = true;
        if (mark.kind != EconomyHistory::MarkKind::Built) {
            const auto next =
                std::find_if(marks.begin() + static_cast<std::ptrdiff_t>(i) + 1, marks.end(),
                             [&mark](const Mark& other) { return Alike(mark, other); });
            if (next != marks.end()) {
                const auto at = static_cast<std::size_t>(next - marks.begin());
                taken[at] = true;
                mark.count += next->count;
                mark.income = next->income;
            }
        }
        halved.push_back(mark);
    }
    marks = std::move(halved);
}

}  // namespace

void EconomyHistory::Record(std::int64_t at, const Ledger::Texts& stocks,
                            const Ledger::Texts& incomes) {
    Point point{.at = at};
    for (std::size_t i = 0; i < Ledger::kResources; ++i) {
        const double stock = NumberText::Read(stocks.at(i));
        const double income = NumberText::Read(incomes.at(i));
        point.series.at(i) = {stock, stock, stock};
        point.series.at(Ledger::kResources + i) = {income, income, income};
    }
    points_.push_back(point);
    elapsed_ = std::max(elapsed_, at);
    if (points_.size() > kMostPoints) {
        HalvePoints(points_);
    }
}

void EconomyHistory::MarkPaid(std::int64_t at) {
    marks_.push_back({.at = at, .kind = MarkKind::Paid});
    if (marks_.size() > kMostMarks) {
        HalveMarks(marks_);
    }
}

void EconomyHistory::MarkBuilt(std::int64_t at, std::int32_t kind) {
    marks_.push_back({.at = at, .kind = MarkKind::Built, .subject = kind});
    const auto* milestone = std::find(kMilestoneBuildings.begin(), kMilestoneBuildings.end(), kind);
    if (milestone != kMilestoneBuildings.end()) {
        auto& reached =
            reached_.at(static_cast<std::size_t>(milestone - kMilestoneBuildings.begin()));
        reached = reached.value_or(at);
    }
}

void EconomyHistory::MarkRaised(std::int64_t at, std::size_t resource, double income) {
    marks_.push_back({.at = at,
                      .kind = MarkKind::Raised,
                      .subject = static_cast<std::int32_t>(resource),
                      .income = income});
    auto& reached = reached_.at(kMilestoneBuildings.size() + resource);
    reached = reached.value_or(at);
    if (marks_.size() > kMostMarks) {
        HalveMarks(marks_);
    }
}

EconomyHistory EconomyHistory::FromParts(std::vector<Point> points, std::vector<Mark> marks,
                                         Milestones reached, bool fromNewGame,
                                         std::int64_t elapsed) {
    EconomyHistory history;
    history.points_ = std::move(points);
    history.marks_ = std::move(marks);
    history.reached_ = reached;
    history.fromNewGame_ = fromNewGame;
    history.elapsed_ = elapsed;
    return history;
}

EconomyHistory EconomyHistory::Partial() {
    EconomyHistory history;
    history.fromNewGame_ = false;
    return history;
}

std::optional<SavedGameFault> EconomyHistory::Fault() const {
    return std::nullopt;
}

}  // namespace torvella
