// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/SavedGame.h"

#include <algorithm>
#include <cmath>

#include "rules/BuildingCatalogue.h"
#include "rules/ConstructionCenter.h"
#include "rules/ForTranslation.h"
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

// words: the fault with the index of the figure as %1 and its text as %2.
std::optional<SavedGameFault> FigureFault(const Ledger::Texts& texts, const char* words) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!IsFigure(texts[i])) {
            return SavedGameFault(words, {std::to_string(i), texts[i]});
        }
    }
    return std::nullopt;
}

// words: the fault with the fill as %1 and its track as %2 to below %3.
std::optional<SavedGameFault> FillFault(float fill, float start, float track, const char* words) {
    if (!std::isfinite(fill) || fill < start || fill >= track) {
        return SavedGameFault(words, {std::to_string(fill), std::to_string(static_cast<int>(start)),
                                      std::to_string(static_cast<int>(track))});
    }
    return std::nullopt;
}

}  // namespace

std::optional<SavedGameFault> SavedGame::Fault() const {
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
        return SavedGameFault(
            ForTranslation("SavedGame",
                           "the time to the next income, %1 ms, lies outside 0 to %2 ms"),
            {std::to_string(MsToIncome), std::to_string(kIncomeIntervalMs)});
    }
    if (std::find(GameClock::kRates.begin(), GameClock::kRates.end(), Speed) ==
        GameClock::kRates.end()) {
        return SavedGameFault(ForTranslation("SavedGame", "the speed x%1 is not x1, x2 or x4"),
                              {std::to_string(Speed)});
    }
    if (auto fault = History.Fault()) {
        return fault;
    }
    return BuiltFault();
}

// A building once completed was taken off the list when it was ordered, and never comes back.
std::optional<SavedGameFault> SavedGame::BuiltFault() const {
    for (const EconomyHistory::Mark& mark : History.Marks()) {
        const bool listed =
            std::find(Buildings.begin(), Buildings.end(), mark.subject) != Buildings.end() ||
            (Construction && Construction->Kind == mark.subject);
        if (mark.kind == EconomyHistory::MarkKind::Built && listed) {
            return SavedGameFault(
                ForTranslation("SavedGame",
                               "the history completes the building of kind %1, which is still "
                               "on the list or under way"),
                {std::to_string(mark.subject)});
        }
    }
    return std::nullopt;
}

std::optional<SavedGameFault> SavedGame::FiguresFault() const {
    if (auto fault = FigureFault(
            Stocks, ForTranslation("SavedGame",
                                   "stock %1 \"%2\" is not a whole number the game can hold"))) {
        return fault;
    }
    return FigureFault(
        Incomes,
        ForTranslation("SavedGame", "income %1 \"%2\" is not a whole number the game can hold"));
}

std::optional<SavedGameFault> SavedGame::BuildingsFault() const {
    for (auto kind = Buildings.begin(); kind != Buildings.end(); ++kind) {
        if (*kind < BuildingCatalogue::kFirstKind || *kind > BuildingCatalogue::kLastKind) {
            return SavedGameFault(
                ForTranslation("SavedGame", "building kind %1 is not in the catalogue"),
                {std::to_string(*kind)});
        }
        if (std::find(Buildings.begin(), kind, *kind) != kind) {
            return SavedGameFault(
                ForTranslation("SavedGame", "building kind %1 is on the list twice"),
                {std::to_string(*kind)});
        }
    }
    return std::nullopt;
}

// An order takes its line off the list, so the building under way is never still on it.
std::optional<SavedGameFault> SavedGame::JobsFault() const {
    if (Construction) {
        const std::int32_t kind = Construction->Kind;
        if (kind < BuildingCatalogue::kFirstKind || kind > BuildingCatalogue::kLastKind) {
            return SavedGameFault(
                ForTranslation("SavedGame", "the construction's kind %1 is not in the catalogue"),
                {std::to_string(kind)});
        }
        if (std::find(Buildings.begin(), Buildings.end(), kind) != Buildings.end()) {
            return SavedGameFault(
                ForTranslation("SavedGame", "the construction's kind %1 is still on the list"),
                {std::to_string(kind)});
        }
        if (auto fault = FillFault(
                Construction->Fill, ProgressTrack::kStartWidth, ConstructionCenter::kTrackWidth,
                ForTranslation(
                    "SavedGame",
                    "the construction fill %1 lies outside its track, %2 to below %3"))) {
            return fault;
        }
    }
    if (Order) {
        if (Order->Resource > Ledger::kLastResource) {
            return SavedGameFault(
                ForTranslation("SavedGame", "the order's resource %1 is not one of 0 to 3"),
                {std::to_string(Order->Resource)});
        }
        return FillFault(
            Order->Fill, ProgressTrack::kStartWidth, ResourceCenter::kTrackWidth,
            ForTranslation("SavedGame",
                           "the order fill %1 lies outside its track, %2 to below %3"));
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
