// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "rules/GameEvents.h"
#include "rules/GameWorld.h"
#include "rules/MessageBox.h"
#include "rules/SavedGame.h"
#include "save/SavedGameFile.h"
#include "save/SavingThread.h"

namespace torvella {

// Keeps the game under way in its file: after every payment, completion and income tick,
// pause and change of speed, as it hears of them from the world's events, and at every end
// of the program; never on the 200 ms ticks alone. The writing runs on a
// thread of its own; the event thread only takes the game as it stands. Brings a saved game
// back into the game for CONTINUE. One game at a time plays with one file: a game claims it
// from its start to the end of the program. Says when a save fails, once per run of
// failures, and always when the last save at the end fails.
class GameSaver {
    Q_DECLARE_TR_FUNCTIONS(GameSaver)

  public:
    // messageBox: where a failed save is told. path: as the system gives it. underWay: whether
    // a game is under way, as whoever starts and ends games knows.
    GameSaver(MessageBox& messageBox, GameWorld& world, const QByteArray& path,
              std::function<bool()> underWay);
    GameSaver(const GameSaver&) = delete;
    GameSaver& operator=(const GameSaver&) = delete;
    // Writes the last game handed over before it goes.
    ~GameSaver();

    // Reads the saved game, moving a bad file aside. True when there is one to continue.
    bool Open();
    // What the player must hear about the file read at start, or nothing.
    const std::optional<QString>& OpeningMessage() const { return openingMessage_; }
    bool Resumable() const { return saved_.has_value(); }

    // The game as it stands now; only while a game is under way.
    SavedGame Take() const { return world_.Take(); }
    bool Playing() const { return underWay_(); }
    // Puts the saved game, if there is one, in place of the game under way.
    void Continue();
    // Whether the game under way is the saved one, taken up again.
    bool Continued() const { return continued_; }

    // Writes the game under way, whatever changed, and waits until it is written.
    void SaveNow();
    // The last save, as the program ends, and the file is free for the next game: a failure
    // is told in words for an end.
    void SaveAtEnd();
    // From now on a failure is one line on the standard error, never a box: the program is
    // ending under a signal and nobody may be there to press OK.
    void TellOnStandardError() { onStandardError_ = true; }
    // Waits until every game handed over is written, and tells what failed.
    void Settle();

    // How many times a game has been handed over for writing; the figures of the benchmark.
    int Writes() const { return writes_; }
    const SavedGameFile& File() const { return file_; }

  private:
    // The first event of a game claims its file; after that, each event that changed what
    // the game holds hands it over for writing.
    void Heard();
    bool Claim();
    void Hand(const SavedGame& game);
    void HandWhatIsUnderWay();
    void TellOutcomes();
    void Tell(const QString& fault, const QString& consequence);

    MessageBox& messageBox_;
    GameWorld& world_;
    std::function<bool()> underWay_;
    SavedGameFile file_;
    std::optional<SavedGame> saved_;
    std::optional<QString> openingMessage_;
    // What was last handed over, or the game as it started.
    std::optional<SavedGame> last_;
    bool continued_ = false;
    bool previousKept_ = false;
    bool failing_ = false;
    bool onStandardError_ = false;
    int writes_ = 0;
    // The writing thread's outcomes reach the event thread through it.
    QObject wake_;
    GameEvents::Subscription listening_;
    // Last: it is stopped, writing what is left, before anything it uses goes.
    SavingThread thread_;
};

}  // namespace torvella
