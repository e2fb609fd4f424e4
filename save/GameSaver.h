// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

#include "rules/GameWorld.h"
#include "rules/MessageBox.h"
#include "rules/SavedGame.h"
#include "save/SavedGameFile.h"

namespace torvella {

// Keeps the game under way in its file: after every payment, completion and income tick,
// and at every end of the program; never on the 200 ms ticks alone. Brings a saved game
// back into the game for CONTINUE. Says so once when the file cannot be written.
class GameSaver {
  public:
    // messageBox: where a failed save is told.
    GameSaver(MessageBox& messageBox, GameWorld& world, const QString& path);

    // Reads the saved game, moving a bad file aside. True when there is one to continue.
    bool Open();
    // What the player must hear about the file read at start, or nothing.
    const std::optional<QString>& OpeningMessage() const { return openingMessage_; }
    bool Resumable() const { return saved_.has_value(); }

    // The game as it stands now; only while a game is under way.
    SavedGame Take() const { return world_.Take(); }
    bool Playing() const { return world_.Started(); }
    // Puts the saved game, if there is one, in place of the game under way.
    void Continue();
    // Whether the game under way is the saved one, taken up again.
    bool Continued() const { return continued_; }

    // Writes when the last event paid, completed or ticked.
    void AfterEvent();
    // Writes the game under way, whatever changed.
    void SaveNow();

    // How many times the file has been written to; the figures of the benchmark.
    int Writes() const { return writes_; }
    const SavedGameFile& File() const { return file_; }

  private:
    void Write(const SavedGame& game);
    void ReportFailure(const QString& reason);

    MessageBox& messageBox_;
    GameWorld& world_;
    SavedGameFile file_;
    std::optional<SavedGame> saved_;
    std::optional<QString> openingMessage_;
    // What was last written, or the game as it started.
    std::optional<SavedGame> last_;
    bool continued_ = false;
    bool previousKept_ = false;
    bool failureReported_ = false;
    int writes_ = 0;
};

}  // namespace torvella
