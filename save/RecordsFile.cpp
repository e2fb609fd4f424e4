// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/RecordsFile.h"

#include <QFile>

#include "save/PlayerFile.h"
#include "save/RecordsJson.h"
#include "save/SaveFile.h"

namespace torvella {
namespace {

// The consequence shared by every refusal that leaves the file untouched.
QString KeptAsTheyAre() {
    return RecordsFile::tr("They stay as they are, and this game keeps no records.");
}

// Why records the player cannot open are refused, with their owner.
QString RecordsClosedTo(const PlayerFile::Look& look) {
    const QString owner = PlayerFile::OwnerName(look.owner);
    const QString error = PlayerFile::SystemError(look.error);
    if (owner.isEmpty()) {
        return RecordsFile::tr("it belongs to the user number %1 and cannot be opened (%2)")
            .arg(QString::number(look.owner), error);
    }
    return RecordsFile::tr("it belongs to the user %1 and cannot be opened (%2)").arg(owner, error);
}

}  // namespace

// path_ is declared before target_, so it is complete when FollowLinks reads it. Links are
// followed only here: later reads and writes use target_, even if the link at path_ changes during
// the run.
RecordsFile::RecordsFile(const QByteArray& savedGameTarget)
    : path_(SaveFile::FolderOf(savedGameTarget) + "/records.json"),
      target_(PlayerFile::FollowLinks(path_)) {}

QString RecordsFile::Path() const {
    return QFile::decodeName(path_);
}

PlayerRecords RecordsFile::Read() {
    // Once guarded, the file is not looked at again during the run, and problem_ keeps the message
    // from the moment it was guarded.
    if (guarded_) {
        return {};
    }
    // Clearing problem_ keeps an old message from being told twice. RemoveLeftovers then removes
    // temporary files left by writers that are gone, before the file is looked at.
    problem_.reset();
    SaveFile::RemoveLeftovers(target_);
    return Load().value_or(PlayerRecords());
}

std::optional<QString> RecordsFile::Merge(const PlayerRecords::Times& game,
                                          std::vector<std::size_t>& beaten) {
    beaten.clear();
    // The file is loaded afresh instead of reusing what Read returned, so times another game wrote
    // since then are merged. Every path on which Load returns nothing sets guarded_, so
    // dereferencing it on the next line is sound in both branches.
    std::optional<PlayerRecords> records = guarded_ ? std::nullopt : Load();
    if (!records) {
        return tr("%1 is left as it is: %2").arg(Path(), *guarded_);
    }
    beaten = records->Take(game);
    // When nothing was beaten, there is nothing to write and the file is left as it was.
    if (beaten.empty()) {
        return std::nullopt;
    }
    return SaveFile::Write(target_, RecordsJson::Write(*records));
}

std::optional<PlayerRecords> RecordsFile::Load() {
    // One byte past the limit is enough to know the file is too large.
    const PlayerFile::Look look = PlayerFile::LookAt(target_, RecordsJson::kLargestFile + 1);
    switch (look.kind) {
        case PlayerFile::Look::Kind::Missing:
            // No file is not a problem: empty records, and no message.
            return PlayerRecords();
        case PlayerFile::Look::Kind::Read:
            return Judge(look.bytes, look.error);
        case PlayerFile::Look::Kind::Unreachable:
            Guard(tr("it cannot be reached (%1)").arg(PlayerFile::SystemError(look.error)),
                  KeptAsTheyAre());
            break;
        case PlayerFile::Look::Kind::NotAFile:
            Guard(tr("it is %1, not a file").arg(PlayerFile::KindOf(look.mode)), KeptAsTheyAre());
            break;
        case PlayerFile::Look::Kind::Closed:
            Guard(RecordsClosedTo(look), KeptAsTheyAre());
            break;
        case PlayerFile::Look::Kind::Swapped:
            Guard(tr("it is not a regular file"), KeptAsTheyAre());
            break;
    }
    return std::nullopt;
}

std::optional<PlayerRecords> RecordsFile::Judge(const QByteArray& text, int readError) {
    QString fault;
    // A read error is treated like a text that fails its checks, so the file is moved aside.
    if (readError != 0) {
        fault = tr("it cannot be read (%1)").arg(PlayerFile::SystemError(readError));
    } else {
        RecordsJson::Reading reading = RecordsJson::Read(text);
        if (reading.records) {
            return reading.records;
        }
        if (reading.newer) {
            // The fault is kept as the reason for refusing to write, but the player is told the
            // separate newer-version message.
            guarded_ = reading.fault;
            problem_ =
                tr("Your records in %1 were written by a newer version of TORVELLA II.\n\n%2")
                    .arg(Path(), KeptAsTheyAre());
            return std::nullopt;
        }
        fault = reading.fault;
    }
    // Moving the file frees its path, so the empty records returned below can later be written
    // there by Merge. If the move fails, writing is refused for the rest of the run.
    const QString movedTo = PlayerFile::MoveAside(target_);
    if (movedTo.isEmpty()) {
        Guard(fault, tr("They could not be moved aside, so they stay as they are and this game "
                        "keeps no records."));
        return std::nullopt;
    }
    problem_ = tr("Your records in %1 cannot be used: %2.\n\nThey have been moved aside as %3, "
                  "and new records start.")
                   .arg(Path(), fault, movedTo);
    return PlayerRecords();
}

void RecordsFile::Guard(const QString& reason, const QString& consequence) {
    // The reason is kept apart from the full message so that Merge can quote it on its own.
    guarded_ = reason;
    problem_ = tr("Your records in %1 cannot be used: %2.\n\n%3").arg(Path(), reason, consequence);
}

}  // namespace torvella
