// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/Ledger.h"
#include "rules/SavedGameFault.h"

namespace torvella {

// The economy over a game's time: the four stocks and the four incomes at the start and at
// every income tick, and the payments and completions between. Times are the game's time
// since NEW GAME in milliseconds, so a pause or a faster game changes nothing of them.
// However long the game, it holds at most kMostPoints points and kMostMarks marks: when
// full, neighbours that fall in one stretch of a grid laid over the whole game are merged,
// each merged point keeping its span's first value, its lowest and its highest, so the whole
// game stays on the time axis at one resolution and no peak is lost. The newest point is
// never merged: it holds the figures as they stand.
class EconomyHistory {
  public:
    // Series 0 to 3 are the stocks, 4 to 7 the incomes, each in the Ledger's resource order.
    static constexpr std::size_t kSeries = 2 * Ledger::kResources;
    static constexpr std::size_t kMostPoints = 1024;
    static constexpr std::size_t kMostMarks = 1024;

    // A series over a point's span: its value at the point's time, its lowest and highest.
    struct Span {
        double first = 0;
        double low = 0;
        double high = 0;
        friend bool operator==(const Span&, const Span&) = default;
    };
    // One recorded moment, or the merge of neighbouring ones: it stands for the time from
    // `at` to the next point's.
    struct Point {
        std::int64_t at = 0;
        std::array<Span, kSeries> series{};
        friend bool operator==(const Point&, const Point&) = default;
    };
    enum class MarkKind { Paid, Built, Raised };
    struct Mark {
        std::int64_t at = 0;
        MarkKind kind = MarkKind::Paid;
        // Built: the building's kind (BuildingCatalogue); Raised: the resource; Paid: 0.
        std::int32_t subject = 0;
        // Raised: the income it rose to; 0 otherwise.
        double income = 0;
        // How many alike marks in a row this one stands for, once neighbours are merged.
        std::int32_t count = 1;
        friend bool operator==(const Mark&, const Mark&) = default;
    };
    // The game times from NEW GAME to each milestone, when reached in this game: the four
    // buildings' completions by kind, then the four incomes' first raises by resource.
    static constexpr std::array<std::int32_t, 4> kMilestoneBuildings = {1, 2, 5, 3};
    using Milestones = std::array<std::optional<std::int64_t>, 8>;

    // A point with the figures as they stand at `at`. A time no later than the last point's
    // takes that point's place, its lowest and highest kept: times only go on. Marks, too,
    // never go back before the last one.
    void Record(std::int64_t at, const Ledger::Texts& stocks, const Ledger::Texts& incomes);
    void MarkPaid(std::int64_t at);
    void MarkBuilt(std::int64_t at, std::int32_t kind);
    void MarkRaised(std::int64_t at, std::size_t resource, double income);

    const std::vector<Point>& Points() const { return points_; }
    const std::vector<Mark>& Marks() const { return marks_; }
    const Milestones& Reached() const { return reached_; }
    // Whether the history runs from NEW GAME; one taken up from an older saved game starts
    // where that game was continued, and its times say nothing of a whole game.
    bool FromNewGame() const { return fromNewGame_; }
    // The game's time since NEW GAME (or since the history began) when it was last kept.
    std::int64_t Elapsed() const { return elapsed_; }
    void SetElapsed(std::int64_t at) { elapsed_ = at; }

    // A history as read from a file, taken whole; check it with Fault before it is used.
    static EconomyHistory FromParts(std::vector<Point> points, std::vector<Mark> marks,
                                    Milestones reached, bool fromNewGame, std::int64_t elapsed);
    // An older saved game's: no times of a whole game, starting where it is taken up.
    static EconomyHistory Partial();
    // The first thing that recording cannot have produced, or nothing.
    std::optional<SavedGameFault> Fault() const;

    friend bool operator==(const EconomyHistory&, const EconomyHistory&) = default;

  private:
    void AddMark(const Mark& mark);
    std::int64_t NotBeforeLastMark(std::int64_t at) const;
    std::optional<SavedGameFault> PointsFault() const;
    std::optional<SavedGameFault> MarksFault() const;
    std::optional<SavedGameFault> MarkFault(std::size_t index) const;
    std::optional<SavedGameFault> MilestonesFault() const;

    std::vector<Point> points_;
    std::vector<Mark> marks_;
    Milestones reached_{};
    bool fromNewGame_ = true;
    std::int64_t elapsed_ = 0;
};

}  // namespace torvella
