// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "monkey/EconomyAccount.h"
#include "monkey/EventGenerator.h"
#include "monkey/MonkeyEvent.h"
#include "monkey/PlayedGame.h"
#include "monkey/ScreenSnapshot.h"
#include "session/GameStatistics.h"

namespace torvella {

namespace forms {
class Form;
class Stage;
}  // namespace forms

// Random play over the real windows, game after game, checking after every action the game
// against an economy account of its own. Most games start on the file the game before left,
// and CONTINUE must take up that game with the account it ended with. A seed replays a run
// event for event.
class Monkey {
  public:
    struct Totals {
        std::int64_t events = 0;
        std::int64_t actions = 0;
        std::int64_t games = 0;
        std::int64_t continued = 0;  // games taken up again through CONTINUE
        std::int64_t incomeTicks = 0;
        std::int64_t constructions = 0;
        std::int64_t orders = 0;
        std::int64_t boxes = 0;
        std::int64_t gameMilliseconds = 0;
        std::int64_t pauses = 0;
        std::int64_t speedChanges = 0;

        Totals& operator+=(const Totals& other);
    };

    explicit Monkey(std::uint64_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Plays until that many events have run or a check fails. Returns the failure with the
    // seed, the event's index and what it did; empty when every check held.
    std::string Run(std::int64_t events);
    // Everything played so far, the game under way included.
    Totals GetTotals() const;

  private:
    // What one action must or may do, judged from the state before it.
    struct Expect {
        bool clock = false;
        bool mayEnd = false;
        bool mustEnd = false;
        bool inert = false;  // changes nothing of the game
        bool mustBox = false;
        int maxBoxes = 1;
        bool mustBuild = false;
        bool mustOrder = false;
        int mustChoose = -1;
    };
    struct Aim {
        forms::Stage* stage = nullptr;
        QPoint pixel;
    };

    void Play(const MonkeyEvent& event);
    void PlayClick(const MonkeyEvent& event);
    void PlayMouse(const MonkeyEvent& event);
    void PlayLineThenBuild(const MonkeyEvent& event);
    void PlayResourceThenClownFish(const MonkeyEvent& event);
    void PlayPause(const MonkeyEvent& event);
    void PlaySpeed(const MonkeyEvent& event);
    // Opens, resizes or closes the statistics, which change nothing of the game and show its
    // history as it stands.
    void PlayStatistics(const MonkeyEvent& event);
    void CheckStatistics();
    // A key of the game's commands, as the player presses it.
    static void Press(forms::Stage& stage, const QKeySequence& key);
    // The game time of the account: the clock's real time, standing still while the monkey
    // has paused and running at the speed it chose, counted apart from the game's clock.
    std::int64_t GameNow() const;
    // The game time so far becomes the start of a new stretch, before a pause, a resume or a
    // change of speed.
    void FoldTime();
    void SetPaused(bool paused);
    void CheckTime();
    void GoTo(MonkeyEvent::Target centerLabel, bool shown);
    void LeftClickOn(MonkeyEvent::Target target, int index, QPointF fraction);
    void Act(Expect expect, const std::function<void()>& action);

    // The stage in play, a point anywhere on it, and the real position of a control.
    forms::Stage& StageInPlay();
    Aim Anywhere(QPointF fraction);
    Aim On(MonkeyEvent::Target target, int index, QPointF fraction);
    std::optional<std::pair<forms::Form*, QRectF>> TargetRect(MonkeyEvent::Target target,
                                                              int index);
    bool OverBarFigure(const Aim& aim);
    Expect ForLeftClick(MonkeyEvent::Target target, int index, const Aim& aim);
    bool Hits(MonkeyEvent::Target target, int index, const Aim& aim);

    void Check(const Expect& expect, const ScreenSnapshot& before, const ScreenSnapshot& after);
    void CheckEnd(const Expect& expect, const ScreenSnapshot& before, const ScreenSnapshot& after);
    void CheckInert(const ScreenSnapshot& before, const ScreenSnapshot& after);
    bool CheckStart(const ScreenSnapshot& after);
    void CheckScreens(const ScreenSnapshot& after);
    void CheckConstructionOrder(const Expect& expect, const ScreenSnapshot& before,
                                const ScreenSnapshot& after);
    void CheckClownFishOrder(const Expect& expect, const ScreenSnapshot& before,
                             const ScreenSnapshot& after);
    void CheckBoxes(const Expect& expect, const ScreenSnapshot& before,
                    const ScreenSnapshot& after);
    void CheckEconomy(const ScreenSnapshot& after);
    void CheckJobs(const ScreenSnapshot& after);
    void CheckPanel(const Expect& expect, const ScreenSnapshot& before,
                    const ScreenSnapshot& after);
    void CheckNothingRunsAfterTheEnd();
    void NextGame();
    static void AddGame(Totals& totals, const PlayedGame& game, const EconomyAccount& account,
                        std::int64_t start);
    void Require(bool holds, const std::string& what);

    std::uint64_t seed_;
    EventGenerator generator_;
    // The folder of the saved game, kept from one game to the next while they continue.
    std::unique_ptr<QTemporaryDir> saveFolder_;
    std::unique_ptr<PlayedGame> game_;
    QTemporaryDir settingsFolder_;
    std::unique_ptr<GameSettings> settings_;
    // Made after its game, and gone before it.
    std::unique_ptr<GameStatistics> statistics_;
    EconomyAccount account_;
    // The last game that got past its title, as it was left: what CONTINUE must bring back.
    struct Left {
        EconomyAccount account;
        std::int64_t at = 0;
        ScreenSnapshot shot;
        bool paused = false;
        int speed = 1;
    };
    std::optional<Left> left_;
    bool inGame_ = false;
    bool over_ = false;
    std::int64_t gameStart_ = 0;
    std::int64_t gameAnchor_ = 0;
    std::int64_t realAnchor_ = 0;
    bool paused_ = false;
    int speed_ = 1;
    Totals totals_;
    std::string current_;
};

}  // namespace torvella
