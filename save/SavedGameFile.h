// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

#include "rules/SavedGame.h"

namespace torvella {

// The file of the saved game. A file that fails its checks is never used, overwritten or
// deleted: it is moved aside under a name of its own. A file of a newer version of the game
// stays where it is, and then this game writes nothing over it.
class SavedGameFile {
  public:
    struct Opening {
        enum class Kind { None, Ready, Refused, Newer };
        Kind kind = Kind::None;
        std::optional<SavedGame> game;
        // Refused and Newer: why.
        QString reason;
        // Refused: where the file now lies, or empty when it could not be moved.
        QString movedTo;
    };

    explicit SavedGameFile(QString path);

    const QString& Path() const { return path_; }
    QString PreviousPath() const { return path_ + QStringLiteral(".previous"); }

    // Reads and checks the file at most once per program.
    Opening Open();
    // Replaces the file whole; with keepPrevious, what it held first becomes <file>.previous.
    // The reason in words when it failed.
    std::optional<QString> Write(const SavedGame& game, bool keepPrevious);
    // True when writing is refused for good: a file this game must not overwrite is there.
    bool Guarded() const { return guarded_; }

  private:
    QString MoveAside();

    QString path_;
    bool guarded_ = false;
};

}  // namespace torvella
