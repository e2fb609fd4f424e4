// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>
#include <vector>

#include "forms/Runtime.h"
#include "monkey/ScriptedRandom.h"
#include "rules/ManualAlarm.h"
#include "session/Game.h"
#include "windows/Bar.h"
#include "windows/Construction.h"
#include "windows/Overview.h"
#include "windows/Ressource.h"
#include "windows/Titre.h"

namespace torvella {

// One run of the program from its title window to its end, on an alarm moved by hand, with its
// message boxes answered and its end recorded: a test's game, one game of the monkey after
// another, or the program started again on the file a game before it saved.
class PlayedGame {
  public:
    // The game keeps its saved game in a folder of its own, never the player's.
    PlayedGame();
    // The game reads and keeps its saved game in that file.
    explicit PlayedGame(const QString& savePath);
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    bool IsLoaded(const char* name) { return runtime.Forms().IsLoaded(name); }
    Titre& TitreWindow() { return runtime.Forms().Get<Titre>("Titre"); }
    Bar& BarWindow() { return runtime.Forms().Get<Bar>("Bar"); }
    Overview& OverviewWindow() { return runtime.Forms().Get<Overview>("Overview"); }
    Construction& ConstructionWindow() { return runtime.Forms().Get<Construction>("Construction"); }
    Ressource& RessourceWindow() { return runtime.Forms().Get<Ressource>("Ressource"); }
    QString SavePath() { return game.Saver().File().Path(); }
    // Waits for the saves handed over to be written, and their failures told: the file as a
    // player finds it a moment later.
    void Settle() { game.Saver().Settle(); }

    // The game's real time: clock.Advance moves it on.
    ManualAlarm clock;
    std::vector<int> ends;
    std::vector<QString> boxes;
    forms::Runtime runtime{[this](int status) { ends.push_back(status); }};
    ScriptedRandom random;
    QTemporaryDir saveFolder;
    Game game;

  private:
    void Start();
};

}  // namespace torvella
