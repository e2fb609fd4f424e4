// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "rules/PlayerRecords.h"

namespace torvella {

// The player's records, kept across games in records.json beside the saved game, and
// handled as the saved game's file is: a link at its path is followed once, when it is
// named; a file that fails its checks is moved aside under a name of its own; a file of a
// newer version of the game, a file the player may not read and whatever is not a regular
// file are left exactly as they are, and then no game of this run writes the records.
class RecordsFile {
    Q_DECLARE_TR_FUNCTIONS(RecordsFile)

  public:
    // savedGameTarget: where the saved game is read and written (SavedGameFile::Target()).
    explicit RecordsFile(const QByteArray& savedGameTarget);

    // As named beside the saved game, for messages.
    QString Path() const;
    // Where the records are read and written: the path with its links followed.
    const QByteArray& Target() const { return target_; }

    // The records as the file holds them; none when there is no file or it cannot be used,
    // and Problem() then says why.
    PlayerRecords Read();
    // What the player must hear about the file when it was last read, or nothing: a
    // message whole, to be told once. It stays while writing is refused.
    const std::optional<QString>& Problem() const { return problem_; }
    // Takes a game's times into the records as the file holds them right now, so that of
    // two games that finish in turn neither loses the other's bests, and writes them back
    // whole when one was beaten. beaten: the milestones whose best the game beat or set
    // first. The reason in words when the records could not be written.
    std::optional<QString> Merge(const PlayerRecords::Times& game,
                                 std::vector<std::size_t>& beaten);
    // True when writing is refused for good: a file this game must not overwrite is there.
    bool Guarded() const { return guarded_.has_value(); }

  private:
    // The records the file holds, or nothing when it must be left alone.
    std::optional<PlayerRecords> Load();
    std::optional<PlayerRecords> Judge(const QByteArray& text, int readError);
    // Leaves the file as it is for the rest of the run, for the reason given.
    void Guard(const QString& reason, const QString& consequence);

    QByteArray path_;
    QByteArray target_;
    std::optional<QString> problem_;
    // Why writing is refused.
    std::optional<QString> guarded_;
};

}  // namespace torvella
