// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>
#include <vector>

#include "forms/ManualClock.h"
#include "forms/Runtime.h"
#include "tests/rules/ScriptedRandom.h"
#include "windows/Bar.h"
#include "windows/Construction.h"
#include "windows/Game.h"
#include "windows/Overview.h"
#include "windows/Ressource.h"
#include "windows/Titre.h"

namespace torvella {

// One game from its title window to its end, on a manual clock, with its message boxes
// answered and its end recorded; a run of the monkey makes one after another.
class PlayedGame {
  public:
    PlayedGame();
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    bool IsLoaded(const char* name) { return runtime.Forms().IsLoaded(name); }
    Titre& TitreWindow() { return runtime.Forms().Get<Titre>("Titre"); }
    Bar& BarWindow() { return runtime.Forms().Get<Bar>("Bar"); }
    Overview& OverviewWindow() { return runtime.Forms().Get<Overview>("Overview"); }
    Construction& ConstructionWindow() { return runtime.Forms().Get<Construction>("Construction"); }
    Ressource& RessourceWindow() { return runtime.Forms().Get<Ressource>("Ressource"); }

    forms::ManualClock clock;
    std::vector<int> ends;
    std::vector<QString> boxes;
    forms::Runtime runtime{clock, [this](int status) { ends.push_back(status); }};
    ScriptedRandom random;
    // Each game keeps its saved game in a folder of its own, never the player's.
    QTemporaryDir saveFolder;
    Game game{runtime, random, saveFolder.filePath(QStringLiteral("saved-game.json"))};
};

}  // namespace torvella
