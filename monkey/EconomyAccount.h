// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace torvella {

// The economy as a player with a notebook keeps it, written apart from the game's rules:
// the start figures, an income tick every 30 s since NEW GAME, the payments it was told
// of, and the jobs with the tick each one ends on. The monkey compares the game with it.
class EconomyAccount {
  public:
    using Figures = std::array<std::int64_t, 4>;

    struct Building {
        const char* name;
        Figures price;
        int ticks;  // 200 ms ticks from the order to the completion
    };

    static constexpr Figures kClownFishPrice = {50, 100, 0, 0};
    static const std::vector<Building>& Buildings();
    static const Building* Find(const std::string& name);

    void NewGame(std::int64_t now);
    // The game left at leftAt and taken up again at now, as CONTINUE does: the income tick
    // comes after the time it still had, and each job after the ticks it still had, counted
    // from a fresh 200 ms tick. The counts below start again from zero.
    void Resume(std::int64_t leftAt, std::int64_t now);
    // Runs the ticks and completions due up to now, in time order.
    void AdvanceTo(std::int64_t now);
    void PayConstruction(const Building& building, std::int64_t now);
    void PayOrder(int resource, std::int64_t now);

    bool Covers(const Figures& price) const;
    const Figures& Stocks() const { return stocks_; }
    const Figures& Incomes() const { return incomes_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    bool ConstructionRunning() const { return construction_.has_value(); }
    bool OrderRunning() const { return order_.has_value(); }
    // The next millisecond at which an income tick or a job's last tick falls due.
    std::int64_t NextDue() const;
    // The fill of the running construction, in twips.
    double ConstructionFill(std::int64_t now) const;

    std::int64_t incomeTicks = 0;
    std::int64_t constructions = 0;
    std::int64_t orders = 0;

  private:
    struct Job {
        std::int64_t start;
        std::int64_t due;
        int growth;
        int resource;
    };

    void IncomeTick();
    void CompleteOrder();

    Figures stocks_{};
    Figures incomes_{};
    std::vector<std::string> lines_;
    std::int64_t nextTick_ = 0;
    std::optional<Job> construction_;
    std::optional<Job> order_;
};

}  // namespace torvella
