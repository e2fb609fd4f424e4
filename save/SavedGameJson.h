// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>

#include "rules/SavedGame.h"

namespace torvella {

// The saved game as the JSON text of its file (docs/saved-game.md). Reading checks the text
// whole before it gives anything back: its size, the JSON, the format version, every field
// with its type and nothing more, then the rules' own checks of the values.
class SavedGameJson {
    Q_DECLARE_TR_FUNCTIONS(SavedGameJson)

  public:
    // Room for the longest history the game keeps, whatever its figures.
    static constexpr qsizetype kLargestFile = qsizetype{1024} * 1024;

    struct Reading {
        std::optional<SavedGame> game;
        // Why the text was refused, when it was.
        QString fault;
        // Written by a newer version of the game, which may hold what this one cannot read.
        bool newer = false;
    };

    static QByteArray Write(const SavedGame& game);
    static Reading Read(const QByteArray& text);
};

}  // namespace torvella
