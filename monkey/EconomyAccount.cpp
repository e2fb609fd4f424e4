// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey/EconomyAccount.h"

#include <algorithm>

namespace torvella {
namespace {

// An income tick falls every 30 s of game time.
constexpr std::int64_t kIncomeTickMs = 30000;
// Jobs progress in 200 ms ticks, so a job of n ticks lasts n × 200 ms.
constexpr std::int64_t kJobTickMs = 200;
constexpr std::int64_t kIncomeStep = 25;
constexpr int kOrderTicks = 107;  // 15 + 30 x 107 = 3225 is the first fill past 3200
constexpr int kOrderGrowth = 30;
// In twips: the fill of a construction before its first tick, and the fill whenever none runs.
constexpr double kStartFill = 15;

}  // namespace

// Ticks: the fill starts at 15 and the track is 5595 wide, so 5580 / speed.
const std::vector<EconomyAccount::Building>& EconomyAccount::Buildings() {
    // Prices come in the same four-figure order as the stocks. A 5580 / 15 = 372-tick building
    // takes 74400 ms, and the WONDER's 1116 ticks take 223200 ms.
    static const std::vector<Building> kBuildings = {
        {"BARRACK", {100, 100, 500, 250}, 5580 / 15},
        {"RESEARCH CENTER", {100, 50, 600, 300}, 5580 / 15},
        {"OUTPOST", {50, 0, 500, 200}, 5580 / 15},
        {"WONDER", {500, 750, 1000, 1000}, 5580 / 5},
    };
    return kBuildings;
}

const EconomyAccount::Building* EconomyAccount::Find(const std::string& name) {
    for (const Building& building : Buildings()) {
        // Names are matched exactly, and null comes back for a name the table lacks.
        if (name == building.name) {
            return &building;
        }
    }
    return nullptr;
}

void EconomyAccount::NewGame(std::int64_t now) {
    stocks_ = {100, 200, 100, 50};
    incomes_ = {50, 50, 50, 25};
    lines_.clear();
    for (const Building& building : Buildings()) {
        // Every building starts on the list, in the table's order.
        lines_.emplace_back(building.name);
    }
    // The first income tick comes one full period after NEW GAME.
    nextTick_ = now + kIncomeTickMs;
    construction_.reset();
    order_.reset();
}

void EconomyAccount::Resume(std::int64_t leftAt, std::int64_t now) {
    // The income tick is pushed back by the time away, so the part of its period still left is
    // kept.
    nextTick_ += now - leftAt;
    for (auto* job : {&construction_, &order_}) {
        if (*job) {
            // Only whole ticks done are kept. For example, 450 ms into a job, 450 % 200 = 50, so
            // the start moves by the time away plus 50: 400 ms count as done, and the next tick
            // comes a fresh 200 ms after now. Due moves by the same amount, so the job still has
            // its whole remaining ticks.
            const std::int64_t shift = now - leftAt + ((leftAt - (*job)->start) % kJobTickMs);
            (*job)->start += shift;
            (*job)->due += shift;
        }
    }
    incomeTicks = 0;
    constructions = 0;
    orders = 0;
}

// The income timer runs from NEW GAME and the jobs' timers start later, so when an income
// tick and a completion fall on the same millisecond the income tick comes first.
void EconomyAccount::AdvanceTo(std::int64_t now) {
    while (true) {
        const bool tickDue = nextTick_ <= now;
        const bool orderDue = order_ && order_->due <= now;
        // An income tick is taken first when due no later than the order, so a tie goes to income.
        // Each pass runs one event, and the loop ends when neither is due.
        if (tickDue && (!orderDue || nextTick_ <= order_->due)) {
            IncomeTick();
        } else if (orderDue) {
            CompleteOrder();
        } else {
            break;
        }
    }
    // A construction changes no figures, so it only needs to be dropped once its due time has
    // passed.
    if (construction_ && construction_->due <= now) {
        construction_.reset();
    }
}

void EconomyAccount::IncomeTick() {
    for (std::size_t i = 0; i < stocks_.size(); ++i) {
        stocks_[i] += incomes_[i];
    }
    // The next tick is counted from the schedule, not from now, so a long jump runs one income
    // tick for each period passed.
    nextTick_ += kIncomeTickMs;
    ++incomeTicks;
}

void EconomyAccount::CompleteOrder() {
    // The order's resource index was given to PayOrder; completing it raises that income by 25.
    incomes_[static_cast<std::size_t>(order_->resource)] += kIncomeStep;
    order_.reset();
}

void EconomyAccount::PayConstruction(const Building& building, std::int64_t now) {
    for (std::size_t i = 0; i < stocks_.size(); ++i) {
        stocks_[i] -= building.price[i];
    }
    // Removes every line with the building's name.
    std::erase(lines_, std::string(building.name));
    // Growth per tick fills the 5580-twip track in exactly the building's ticks: 5580 / 372 = 15,
    // and 5580 / 1116 = 5.
    const int growth = static_cast<int>(5580 / building.ticks);
    // A construction has no resource, so it is marked -1.
    construction_ = Job{now, now + building.ticks * kJobTickMs, growth, -1};
    ++constructions;
}

void EconomyAccount::PayOrder(int resource, std::int64_t now) {
    for (std::size_t i = 0; i < stocks_.size(); ++i) {
        stocks_[i] -= kClownFishPrice[i];
    }
    // An order is due 107 × 200 = 21400 ms after payment.
    order_ = Job{now, now + kOrderTicks * kJobTickMs, kOrderGrowth, resource};
    ++orders;
}

bool EconomyAccount::Covers(const Figures& price) const {
    for (std::size_t i = 0; i < stocks_.size(); ++i) {
        // A stock equal to the price covers it; any single shortfall fails.
        if (stocks_[i] < price[i]) {
            return false;
        }
    }
    return true;
}

std::int64_t EconomyAccount::NextDue() const {
    std::int64_t due = nextTick_;
    for (const auto& job : {construction_, order_}) {
        if (job) {
            // The earliest of the income tick and the running jobs' due times.
            due = std::min(due, job->due);
        }
    }
    return due;
}

double EconomyAccount::ConstructionFill(std::int64_t now) const {
    if (!construction_) {
        return kStartFill;
    }
    // Only whole ticks count. For example, 1000 ms into a 15-growth construction is 5 ticks, so
    // the fill is 15 + 75 = 90.
    const std::int64_t ticks = (now - construction_->start) / kJobTickMs;
    return kStartFill + static_cast<double>(ticks * construction_->growth);
}

}  // namespace torvella
