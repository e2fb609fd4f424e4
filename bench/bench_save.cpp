// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved game: what a save costs the event thread, how long one write and one load take,
// and how often a game writes. Plays half an hour of game time on a hand-advanced clock as a
// busy player would (a building whenever the list is free and affordable, a clown fish
// whenever none is swimming), timing the saver's part of every event that saved (the
// snapshot handed to the writing thread, while that thread may still be writing the last
// one); then times whole writes and loads of the file it left. Then the same snapshot and
// save with a history as full as the game keeps, and the size of the file that ten thousand
// hours of a steady player's game leave. Prints key=value lines.
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/GameApplication.h"
#include "bench/Summary.h"
#include "forms/Runtime.h"
#include "rules/EconomyHistory.h"
#include "rules/ManualAlarm.h"
#include "save/SavedGameFile.h"
#include "save/SavedGameJson.h"
#include "session/Game.h"
#include "startup/ClockSeededRandom.h"
#include "tests/rules/LongGame.h"
#include "tests/rules/RulesGame.h"
#include "windows/Construction.h"
#include "windows/Ressource.h"

namespace {

using torvella::bench::BenchClock;
using torvella::bench::Summary;

constexpr int kPlayMinutes = 30;
constexpr int kTickMs = 200;
constexpr int kTimed = 300;
constexpr std::int64_t kLongGameHours = 10000;

// One move of the busy player, as the events of the screens would make it.
void Play(torvella::forms::Runtime& runtime, int step) {
    auto& construction = runtime.Forms().Get<torvella::Construction>("Construction");
    auto& ressource = runtime.Forms().Get<torvella::Ressource>("Ressource");
    runtime.Dispatch([&] {
        torvella::ConstructionCenter& c = construction.Model();
        if (!c.MinBuild.Enabled() && !c.ListBuild.Lines.empty()) {
            c.ListBuild.ListIndex = 0;
            c.ListBuild_Click();
            c.EtiBuild_Click();
        }
        torvella::ResourceCenter& r = ressource.Model();
        if (!r.MinAnemon.Enabled()) {
            r.Label1_Click(static_cast<std::int16_t>(step % 4));
            r.ImgAnemon_Click();
        }
    });
}

// As full as the game keeps it: a point at each of 1024 incomes, with figures of a long game,
// and a payment or a raise after each.
torvella::EconomyHistory FullHistory() {
    torvella::EconomyHistory history;
    constexpr std::int64_t kIncome = torvella::Ledger::kIncomeTickMs;
    for (std::int64_t tick = 0;
         tick < static_cast<std::int64_t>(torvella::EconomyHistory::kMostPoints); ++tick) {
        const std::string stock = std::to_string(123456789012 + tick * 987654);
        const std::string income = std::to_string(40000 + tick * 25);
        history.Record(tick * kIncome, {stock, stock, stock, stock},
                       {income, income, income, income});
        if (tick % 2 == 0) {
            history.MarkPaid(tick * kIncome + 1000);
        } else {
            history.MarkRaised(tick * kIncome + 2000, static_cast<std::size_t>(tick % 4),
                               static_cast<double>(40000 + tick * 25));
        }
    }
    return history;
}

// A kept game of ten thousand hours, its file's size in bytes.
qsizetype LongGameBytes() {
    torvella::RulesGame game;
    torvella::LongGame::Play(game, kLongGameHours);
    return torvella::SavedGameJson::Write(game.world.Take()).size();
}

void Print(const char* name, const Summary& summary) {
    std::printf("%s_median_ms=%.3f\n%s_max_ms=%.3f\n", name, summary.median, name, summary.max);
}

}  // namespace

int main(int argc, char* argv[]) {
    const torvella::bench::GameApplication application(argc, argv);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved-game.json"));

    torvella::ManualAlarm clock;
    torvella::forms::Runtime runtime([](int) {});
    torvella::ClockSeededRandom random;
    torvella::Game game(runtime, clock, random, QFile::encodeName(path));
    game.Start();
    game.NewGame();

    // The saver hears the game's events as they are delivered after each event; nothing
    // else listens here.
    torvella::GameSaver& saver = game.Saver();
    torvella::GameEvents& events = game.World().Events();
    std::vector<double> handOvers;
    runtime.SetAfterEvent([&saver, &events, &handOvers] {
        const int before = saver.Writes();
        const std::int64_t start = BenchClock::NowNs();
        events.Deliver();
        const std::int64_t end = BenchClock::NowNs();
        if (saver.Writes() > before) {
            handOvers.push_back(BenchClock::ToMs(end - start));
        }
    });
    for (int step = 0; step < kPlayMinutes * 60 * 1000 / kTickMs; ++step) {
        Play(runtime, step);
        clock.Advance(kTickMs);
    }
    runtime.SetAfterEvent([&events] { events.Deliver(); });
    const int written = saver.Writes();

    // A whole write, waited for: the snapshot, the text, the file forced to the disk.
    std::vector<double> saves;
    for (int save = 0; save < kTimed; ++save) {
        const std::int64_t before = BenchClock::NowNs();
        saver.SaveNow();
        saves.push_back(BenchClock::ToMs(BenchClock::NowNs() - before));
    }

    // The game under way holds its file for itself: the loads read a copy.
    const QString copy = folder.filePath(QStringLiteral("copy.json"));
    QFile::copy(path, copy);
    std::vector<double> loads;
    for (int load = 0; load < kTimed; ++load) {
        torvella::SavedGameFile file(QFile::encodeName(copy));
        const std::int64_t before = BenchClock::NowNs();
        const auto opening = file.Open();
        loads.push_back(BenchClock::ToMs(BenchClock::NowNs() - before));
        if (!opening.game) {
            std::fprintf(stderr, "bench_save: the saved game did not read back\n");
            return 1;
        }
    }

    // The event thread's part of a save is the snapshot, now with the history at its fullest.
    torvella::SavedGame withHistory = saver.Take();
    withHistory.History = FullHistory();
    withHistory.History.SetElapsed(withHistory.History.Points().back().at);
    runtime.Dispatch([&game, &withHistory] { game.World().Restore(withHistory); });
    std::vector<double> fullSnapshots;
    for (int snapshot = 0; snapshot < kTimed; ++snapshot) {
        const std::int64_t before = BenchClock::NowNs();
        const torvella::SavedGame taken = saver.Take();
        fullSnapshots.push_back(BenchClock::ToMs(BenchClock::NowNs() - before));
        if (taken.History.Marks().size() != torvella::EconomyHistory::kMostMarks) {
            std::fprintf(stderr, "bench_save: the history is not full\n");
            return 1;
        }
    }
    std::vector<double> fullSaves;
    for (int save = 0; save < kTimed / 10; ++save) {
        const std::int64_t before = BenchClock::NowNs();
        saver.SaveNow();
        fullSaves.push_back(BenchClock::ToMs(BenchClock::NowNs() - before));
    }
    const qint64 fullBytes = QFile(path).size();

    Print("event_thread", Summary::Of(handOvers));
    Print("save", Summary::Of(saves));
    Print("load", Summary::Of(loads));
    Print("event_thread_full_history", Summary::Of(fullSnapshots));
    Print("save_full_history", Summary::Of(fullSaves));
    std::printf("full_history_bytes=%lld\n", static_cast<long long>(fullBytes));
    std::printf("long_game_hours=%lld\nlong_game_bytes=%lld\n",
                static_cast<long long>(kLongGameHours), static_cast<long long>(LongGameBytes()));
    std::printf("saves=%d\nplay_minutes=%d\nsaves_per_minute=%.2f\n", written, kPlayMinutes,
                static_cast<double>(written) / kPlayMinutes);
    return 0;
}
