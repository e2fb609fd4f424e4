// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/EconomyHistory.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "rules/BuildingCatalogue.h"
#include "rules/ForTranslation.h"
#include "rules/NumberText.h"

namespace torvella {
namespace {

using Point = EconomyHistory::Point;
using Mark = EconomyHistory::Mark;
using MarkKind = EconomyHistory::MarkKind;

// Stretches of the grid are a power of two of income ticks, so that each holds as many ticks
// as every other and the merged points stand for equal spans of the game.
std::int64_t StretchWidth(std::int64_t at, std::size_t stretches) {
    std::int64_t width = Ledger::kIncomeTickMs;
    while (at / width >= static_cast<std::int64_t>(stretches)) {
        width *= 2;
    }
    return width;
}

// The older point keeps its time and its first figures: it now stands for both spans.
Point Merged(const Point& older, const Point& newer) {
    Point point = older;
    for (std::size_t i = 0; i < point.series.size(); ++i) {
        point.series[i].low = std::min(older.series[i].low, newer.series[i].low);
        point.series[i].high = std::max(older.series[i].high, newer.series[i].high);
    }
    return point;
}

// Neighbours within one stretch of the grid made one, the newest point left as it is.
void MergeWithinStretches(std::vector<Point>& points, std::int64_t width) {
    std::vector<Point> merged;
    merged.reserve(points.size());
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (!merged.empty() && merged.back().at / width == points[i].at / width) {
            merged.back() = Merged(merged.back(), points[i]);
        } else {
            merged.push_back(points[i]);
        }
    }
    merged.push_back(points.back());
    points = std::move(merged);
}

// Once full, the points up to the newest are merged on a grid of kMostPoints / 2 stretches
// over the game so far, which leaves room for as many new points again at the finest
// resolution. The grid only grows coarser as the game goes on, so every merged point stands
// for as much of the game as any other, and the latest hours are kept point by point.
void KeepPointsOnTheGrid(std::vector<Point>& points) {
    if (points.size() > EconomyHistory::kMostPoints) {
        MergeWithinStretches(points,
                             StretchWidth(points.back().at, EconomyHistory::kMostPoints / 2));
    }
}

// Payments are one kind of mark, the raises of each income another; a completed building
// is never merged, for each kind is built once.
std::size_t KindOfMark(const Mark& mark) {
    return mark.kind == MarkKind::Paid ? 0 : 1 + static_cast<std::size_t>(mark.subject);
}

// Counts stop at the largest they can hold rather than wrap.
std::int32_t CountOfBoth(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<std::int32_t>::max()));
}

// Alike marks within one stretch made one, at the time of the first, with the income of the
// last: how many it stands for is its count.
std::vector<Mark> MarksWithinStretches(const std::vector<Mark>& marks, std::int64_t width) {
    std::vector<Mark> merged;
    std::array<std::optional<std::size_t>, 1 + Ledger::kResources> latest{};
    for (const Mark& mark : marks) {
        if (mark.kind == MarkKind::Built) {
            merged.push_back(mark);
            continue;
        }
        auto& alike = latest.at(KindOfMark(mark));
        if (alike && merged[*alike].at / width == mark.at / width) {
            merged[*alike].count = CountOfBoth(merged[*alike].count, mark.count);
            merged[*alike].income = mark.income;
        } else {
            alike = merged.size();
            merged.push_back(mark);
        }
    }
    return merged;
}

// The finest grid that takes the marks down to half of what the history holds, so that the
// next half comes in before they are merged again. Past the last mark's time the grid is
// one stretch: a mark of each kind and the buildings, which fit.
void ThinMarks(std::vector<Mark>& marks) {
    constexpr std::size_t kHalf = EconomyHistory::kMostMarks / 2;
    for (std::int64_t width = StretchWidth(marks.back().at, kHalf);; width *= 2) {
        std::vector<Mark> merged = MarksWithinStretches(marks, width);
        if (merged.size() <= kHalf || width > marks.back().at) {
            marks = std::move(merged);
            return;
        }
    }
}

// A value as the player may read it in a fault, whatever it is.
std::string ValueText(double value) {
    constexpr std::size_t kLongest = 32;
    std::array<char, kLongest> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), written.ptr};
}

bool IsWhole(double value) {
    return std::isfinite(value) && std::trunc(value) == value;
}

bool IsSpan(const EconomyHistory::Span& span) {
    return IsWhole(span.first) && IsWhole(span.low) && IsWhole(span.high) &&
           span.low <= span.first && span.first <= span.high;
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
    if (!points_.empty() && at <= points_.back().at) {
        point.at = points_.back().at;
        points_.back() = Merged(point, points_.back());
        return;
    }
    points_.push_back(point);
    elapsed_ = std::max(elapsed_, at);
    KeepPointsOnTheGrid(points_);
}

void EconomyHistory::MarkPaid(std::int64_t at) {
    AddMark({.at = NotBeforeLastMark(at), .kind = MarkKind::Paid});
}

void EconomyHistory::MarkBuilt(std::int64_t at, std::int32_t kind) {
    const std::int64_t when = NotBeforeLastMark(at);
    const auto* milestone = std::find(kMilestoneBuildings.begin(), kMilestoneBuildings.end(), kind);
    if (milestone != kMilestoneBuildings.end()) {
        auto& reached =
            reached_.at(static_cast<std::size_t>(milestone - kMilestoneBuildings.begin()));
        reached = reached.value_or(when);
    }
    AddMark({.at = when, .kind = MarkKind::Built, .subject = kind});
}

void EconomyHistory::MarkRaised(std::int64_t at, std::size_t resource, double income) {
    const std::int64_t when = NotBeforeLastMark(at);
    auto& reached = reached_.at(kMilestoneBuildings.size() + resource);
    reached = reached.value_or(when);
    AddMark({.at = when,
             .kind = MarkKind::Raised,
             .subject = static_cast<std::int32_t>(resource),
             .income = income});
}

void EconomyHistory::AddMark(const Mark& mark) {
    marks_.push_back(mark);
    elapsed_ = std::max(elapsed_, mark.at);
    if (marks_.size() > kMostMarks) {
        ThinMarks(marks_);
    }
}

std::int64_t EconomyHistory::NotBeforeLastMark(std::int64_t at) const {
    return marks_.empty() ? at : std::max(at, marks_.back().at);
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
    if (elapsed_ < 0) {
        return SavedGameFault(ForTranslation("SavedGame", "the history's time, %1 ms, is negative"),
                              {std::to_string(elapsed_)});
    }
    if (auto fault = PointsFault()) {
        return fault;
    }
    if (auto fault = MarksFault()) {
        return fault;
    }
    return MilestonesFault();
}

std::optional<SavedGameFault> EconomyHistory::PointsFault() const {
    if (points_.size() > kMostPoints) {
        return SavedGameFault(
            ForTranslation("SavedGame", "the history holds %1 points, more than %2"),
            {std::to_string(points_.size()), std::to_string(kMostPoints)});
    }
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Point& point = points_[i];
        const bool afterTheLast = i == 0 || point.at > points_[i - 1].at;
        if (point.at < 0 || point.at > elapsed_ || !afterTheLast) {
            return SavedGameFault(
                ForTranslation("SavedGame",
                               "history point %1 at %2 ms does not come after the one before it "
                               "within the history's 0 to %3 ms"),
                {std::to_string(i), std::to_string(point.at), std::to_string(elapsed_)});
        }
        const auto* spoilt = std::find_if(point.series.begin(), point.series.end(),
                                          [](const Span& span) { return !IsSpan(span); });
        if (spoilt != point.series.end()) {
            return SavedGameFault(
                ForTranslation("SavedGame",
                               "history point %1, series %2: %3, %4 and %5 are not whole "
                               "figures with the lowest and the highest around the first"),
                {std::to_string(i), std::to_string(spoilt - point.series.begin()),
                 ValueText(spoilt->first), ValueText(spoilt->low), ValueText(spoilt->high)});
        }
    }
    return std::nullopt;
}

std::optional<SavedGameFault> EconomyHistory::MarksFault() const {
    if (marks_.size() > kMostMarks) {
        return SavedGameFault(
            ForTranslation("SavedGame", "the history holds %1 marks, more than %2"),
            {std::to_string(marks_.size()), std::to_string(kMostMarks)});
    }
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        const std::int64_t at = marks_[i].at;
        if (at < 0 || at > elapsed_ || (i > 0 && at < marks_[i - 1].at)) {
            return SavedGameFault(
                ForTranslation("SavedGame",
                               "history mark %1 at %2 ms comes before the one before it or "
                               "outside the history's 0 to %3 ms"),
                {std::to_string(i), std::to_string(at), std::to_string(elapsed_)});
        }
        if (auto fault = MarkFault(i)) {
            return fault;
        }
    }
    return std::nullopt;
}

std::optional<SavedGameFault> EconomyHistory::MarkFault(std::size_t index) const {
    const Mark& mark = marks_[index];
    const std::string number = std::to_string(index);
    switch (mark.kind) {
        case MarkKind::Paid:
            if (mark.subject != 0 || mark.income != 0) {
                return SavedGameFault(
                    ForTranslation("SavedGame",
                                   "history mark %1, a payment, has the subject %2 and the "
                                   "income %3 where it has none"),
                    {number, std::to_string(mark.subject), ValueText(mark.income)});
            }
            break;
        case MarkKind::Built: {
            const std::int32_t kind = mark.subject;
            if (kind < BuildingCatalogue::kFirstKind || kind > BuildingCatalogue::kLastKind) {
                return SavedGameFault(
                    ForTranslation("SavedGame",
                                   "history mark %1 completes a building of kind %2, which is "
                                   "not in the catalogue"),
                    {number, std::to_string(kind)});
            }
            const auto before = marks_.begin() + static_cast<std::ptrdiff_t>(index);
            const bool builtBefore = std::any_of(marks_.begin(), before, [kind](const Mark& m) {
                return m.kind == MarkKind::Built && m.subject == kind;
            });
            if (builtBefore || mark.count != 1 || mark.income != 0) {
                return SavedGameFault(
                    ForTranslation("SavedGame",
                                   "history mark %1 completes the building of kind %2 once "
                                   "more, or as %3 marks, or with an income"),
                    {number, std::to_string(kind), std::to_string(mark.count)});
            }
            break;
        }
        case MarkKind::Raised:
            if (mark.subject < 0 || mark.subject > Ledger::kLastResource || !IsWhole(mark.income)) {
                return SavedGameFault(
                    ForTranslation("SavedGame",
                                   "history mark %1 raises the income of resource %2 to %3: "
                                   "no resource of 0 to 3, or no whole figure"),
                    {number, std::to_string(mark.subject), ValueText(mark.income)});
            }
            break;
    }
    if (mark.count < 1) {
        return SavedGameFault(
            ForTranslation("SavedGame", "history mark %1 stands for %2 marks, fewer than one"),
            {number, std::to_string(mark.count)});
    }
    return std::nullopt;
}

std::optional<SavedGameFault> EconomyHistory::MilestonesFault() const {
    for (std::size_t i = 0; i < reached_.size(); ++i) {
        if (reached_[i] && (*reached_[i] < 0 || *reached_[i] > elapsed_)) {
            return SavedGameFault(
                ForTranslation("SavedGame",
                               "milestone %1 at %2 ms lies outside the history's 0 to %3 ms"),
                {std::to_string(i), std::to_string(*reached_[i]), std::to_string(elapsed_)});
        }
    }
    return std::nullopt;
}

}  // namespace torvella
