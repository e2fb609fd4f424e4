// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/HistoryRecorder.h"

#include <optional>
#include <string>
#include <utility>

#include "rules/BuildingCatalogue.h"
#include "rules/NumberText.h"

namespace torvella {
namespace {

// Scans every kind from kFirstKind to kLastKind inclusive and returns the first whose Name equals
// the text; with no match, Hear records no built mark for the completed construction.
std::optional<std::int32_t> KindNamed(const std::string& name) {
    for (std::int32_t kind = BuildingCatalogue::kFirstKind; kind <= BuildingCatalogue::kLastKind;
         ++kind) {
        if (BuildingCatalogue::Kind(kind).Name == name) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace

// Members start in declaration order, so listening_ subscribes only after ledger_, history_,
// offset_ and startsAt_ are set up.
HistoryRecorder::HistoryRecorder(GameEvents& events, const Ledger& ledger)
    : ledger_(ledger),
      listening_(events.Subscribe([this](const GameEvent& event) { Hear(event); })) {}

EconomyHistory HistoryRecorder::Taken(std::int64_t clockAt) const {
    EconomyHistory taken = history_;
    // The game clock's time is turned into history time here, e.g. offset_ 58000 at clockAt 2000
    // gives Elapsed 60000.
    taken.SetElapsed(clockAt + offset_);
    return taken;
}

void HistoryRecorder::Continue(EconomyHistory history, std::int64_t clockAt) {
    history_ = std::move(history);
    // StartsAt makes the coming Started event take clockAt as its start, so that event works out
    // the same offset again.
    StartsAt(clockAt);
    // E.g. a history kept at Elapsed 60000, taken up at clock 2000, gives offset 58000, so an
    // event at 2500 lands at 60500.
    offset_ = history_.Elapsed() - clockAt;
}

void HistoryRecorder::StartsAt(std::int64_t clockAt) {
    startsAt_ = clockAt;
}

void HistoryRecorder::Hear(const GameEvent& event) {
    // Start is handed the raw event.at rather than this shifted time, because it works out offset_
    // itself.
    const std::int64_t at = event.at + offset_;
    if (const auto* started = event.As<GameEvent::Started>()) {
        Start(*started, event.at);
    } else if (event.Is<GameEvent::IncomeTick>()) {
        RecordFigures(at);
    } else if (event.Is<GameEvent::Paid>()) {
        history_.MarkPaid(at);
    } else if (const auto* completed = event.As<GameEvent::ConstructionCompleted>()) {
        if (const auto kind = KindNamed(completed->building)) {
            history_.MarkBuilt(at, *kind);
        }
    } else if (const auto* raised = event.As<GameEvent::IncomeRaised>()) {
        // The income travels as text and is read as a number here.
        history_.MarkRaised(at, raised->resource, NumberText::Read(raised->income));
    }
}

// A continued game goes on from the time its history was kept; one kept before there were
// histories begins its own here, as does a game continued with none handed over.
void HistoryRecorder::Start(const GameEvent::Started& started, std::int64_t clockAt) {
    if (!started.continued) {
        history_ = EconomyHistory();
    }
    // If StartsAt gave a time, that time is used; otherwise the event's own time is. E.g. Elapsed
    // 0 and startsAt_ 4000 give offset -4000, so a tick at 34000 is recorded at 30000.
    offset_ = history_.Elapsed() - startsAt_.value_or(clockAt);
    // Cleared so that a later start with no StartsAt falls back to its own event time.
    startsAt_.reset();
    // A history that already has points keeps them; only an empty one gets its opening figures, at
    // its Elapsed.
    if (history_.Points().empty()) {
        RecordFigures(history_.Elapsed());
    }
}

void HistoryRecorder::RecordFigures(std::int64_t at) {
    Ledger::Texts stocks;
    Ledger::Texts incomes;
    // ledger_ is const, so the const Income is used, and it never brings the incomes into being.
    for (std::size_t i = 0; i < Ledger::kResources; ++i) {
        stocks.at(i) = ledger_.Stock(i);
        incomes.at(i) = ledger_.Income(i);
    }
    history_.Record(at, stocks, incomes);
}

}  // namespace torvella
