// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>

#include "rules/PlayerRecords.h"

namespace torvella {

// The player's records as the JSON text of their file (docs/saved-game.md):
// {"format": 1, "best": [ms or null, x 8]}. Reading checks the text whole, as the saved
// game's is checked: its size, the JSON, a key written twice, the format version, exactly
// the two fields, whole numbers, then the rules' own checks of the times.
class RecordsJson {
    Q_DECLARE_TR_FUNCTIONS(RecordsJson)

  public:
    static constexpr qsizetype kLargestFile = 4096;
    static constexpr std::int64_t kFormatVersion = 1;

    struct Reading {
        std::optional<PlayerRecords> records;
        // Why the text was refused, when it was.
        QString fault;
        // Written by a newer version of the game, which may hold what this one cannot read.
        bool newer = false;
    };

    static QByteArray Write(const PlayerRecords& records);
    static Reading Read(const QByteArray& text);
};

}  // namespace torvella
