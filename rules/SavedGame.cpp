// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/SavedGame.h"

#include <algorithm>
#include <cmath>

#include "rules/BuildingCatalogue.h"
#include "rules/ConstructionCenter.h"
#include "rules/GameClock.h"
#include "rules/NumberText.h"
#include "rules/ProgressTrack.h"
#include "rules/ResourceCenter.h"

namespace torvella {
namespace {

// A figure the way the rules write it: digits, a minus sign before a negative one, and
// exactly the text that NumberText writes for the value it reads as. The rules count in
// double and stop only at infinity (a run-time error), so any whole double up to the largest
// (309 digits) is a figure they can hold; past 2^53 not every whole number is a double, and
// one that is not ("9007199254740993", read as 2^53) is no figure of theirs.
bool IsFigure(const std::string& text) {
    const bool digitsOnly =
        !text.empty() && std::all_of(text.begin() + (text.front() == '-' ? 1 : 0), text.end(),
                                     [](char c) { return c >= '0' && c <= '9'; });
    return digitsOnly && NumberText::Write(NumberText::Read(text)) == text;
}

std::optional<std::string> FigureFault(const Ledger::Texts& texts, const char* what) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!IsFigure(texts[i])) {
            return std::string(what) + ' ' + std::to_string(i) + " \"" + texts[i] +
                   "\" is not a whole number the game can hold";
        }
    }
    return std::nullopt;
}

std::optional<std::string> FillFault(float fill, float start, float track, const char* job) {
    if (!std::isfinite(fill) || fill < start || fill >= track) {
        return std::string("the ") + job + " fill " + std::to_string(fill) +
               " lies outside its track, " + std::to_string(static_cast<int>(start)) +
               " to below " + std::to_string(static_cast<int>(track));
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SavedGame::Fault() const {
    if (auto fault = FiguresFault()) {
        return fault;
    }
    if (auto fault = BuildingsFault()) {
        return fault;
    }
    if (auto fault = JobsFault()) {
        return fault;
    }
    if (MsToIncome < 0 || MsToIncome > kIncomeIntervalMs) {
        return "the time to the next income, " + std::to_string(MsToIncome) +
               " ms, lies outside 0 to " + std::to_string(kIncomeIntervalMs) + " ms";
    }
    if (std::find(GameClock::kRates.begin(), GameClock::kRates.end(), Speed) ==
        GameClock::kRates.end()) {
        return "the speed x" + std::to_string(Speed) + " is not x1, x2 or x4";
    }
    return std::nullopt;
}

std::optional<std::string> SavedGame::FiguresFault() const {
    if (auto fault = FigureFault(Stocks, "stock")) {
        return fault;
    }
    return FigureFault(Incomes, "income");
}

std::optional<std::string> SavedGame::BuildingsFault() const {
    for (auto kind = Buildings.begin(); kind != Buildings.end(); ++kind) {
        if (*kind < BuildingCatalogue::kFirstKind || *kind > BuildingCatalogue::kLastKind) {
            return "building kind " + std::to_string(*kind) + " is not in the catalogue";
        }
        if (std::find(Buildings.begin(), kind, *kind) != kind) {
            return "building kind " + std::to_string(*kind) + " is on the list twice";
        }
    }
    return std::nullopt;
}

// An order takes its line off the list, so the building under way is never still on it.
std::optional<std::string> SavedGame::JobsFault() const {
    if (Construction) {
        const std::int32_t kind = Construction->Kind;
        if (kind < BuildingCatalogue::kFirstKind || kind > BuildingCatalogue::kLastKind) {
            return "the construction's kind " + std::to_string(kind) + " is not in the catalogue";
        }
        if (std::find(Buildings.begin(), Buildings.end(), kind) != Buildings.end()) {
            return "the construction's kind " + std::to_string(kind) + " is still on the list";
        }
        if (auto fault = FillFault(Construction->Fill, ProgressTrack::kStartWidth,
                                   ConstructionCenter::kTrackWidth, "construction")) {
            return fault;
        }
    }
    if (Order) {
        if (Order->Resource > Ledger::kLastResource) {
            return "the order's resource " + std::to_string(Order->Resource) +
                   " is not one of 0 to 3";
        }
        return FillFault(Order->Fill, ProgressTrack::kStartWidth, ResourceCenter::kTrackWidth,
                         "order");
    }
    return std::nullopt;
}

bool SavedGame::SameHoldings(const SavedGame& other) const {
    const auto kind = [](const SavedGame& game) {
        return game.Construction ? game.Construction->Kind : 0;
    };
    const auto resource = [](const SavedGame& game) {
        return game.Order ? std::optional<std::uint8_t>(game.Order->Resource) : std::nullopt;
    };
    return Stocks == other.Stocks && Incomes == other.Incomes && Buildings == other.Buildings &&
           kind(*this) == kind(other) && resource(*this) == resource(other) &&
           Paused == other.Paused && Speed == other.Speed;
}

}  // namespace torvella
