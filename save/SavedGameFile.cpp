// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/SavedGameFile.h"

#include <QDateTime>
#include <QFile>
#include <utility>

#include "save/SaveFile.h"
#include "save/SavedGameJson.h"

namespace torvella {

SavedGameFile::SavedGameFile(QString path) : path_(std::move(path)) {}

SavedGameFile::Opening SavedGameFile::Open() {
    SaveFile::RemoveLeftovers(path_);
    Opening opening;
    QFile file(path_);
    if (!file.exists()) {
        return opening;
    }
    QByteArray text;
    if (!file.open(QIODevice::ReadOnly)) {
        opening.reason = QStringLiteral("it cannot be opened (%1)").arg(file.errorString());
    } else {
        // One byte past the limit is enough to know the file is too large.
        text = file.read(SavedGameJson::kLargestFile + 1);
        if (file.error() != QFileDevice::NoError) {
            opening.reason = QStringLiteral("it cannot be read (%1)").arg(file.errorString());
        }
    }
    if (opening.reason.isEmpty()) {
        SavedGameJson::Reading reading = SavedGameJson::Read(text);
        if (reading.game) {
            opening.kind = Opening::Kind::Ready;
            opening.game = std::move(reading.game);
            return opening;
        }
        opening.reason = reading.fault;
        if (reading.newer) {
            opening.kind = Opening::Kind::Newer;
            guarded_ = true;
            return opening;
        }
    }
    opening.kind = Opening::Kind::Refused;
    opening.movedTo = MoveAside();
    guarded_ = opening.movedTo.isEmpty();
    return opening;
}

// Never over another file: two refusals within one second get names of their own.
QString SavedGameFile::MoveAside() {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = path_ + QStringLiteral(".unreadable-") + stamp;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = attempt == 0 ? base : base + QStringLiteral("-%1").arg(attempt);
        if (QFile::exists(name)) {
            continue;
        }
        return QFile::rename(path_, name) ? name : QString();
    }
    return {};
}

std::optional<QString> SavedGameFile::Write(const SavedGame& game, bool keepPrevious) {
    if (guarded_) {
        return QStringLiteral("the file %1 must not be overwritten").arg(path_);
    }
    if (keepPrevious && QFile::exists(path_)) {
        QFile old(path_);
        if (!old.open(QIODevice::ReadOnly)) {
            return QStringLiteral("%1 cannot be read (%2)").arg(path_, old.errorString());
        }
        if (auto fault = SaveFile::Write(PreviousPath(), old.readAll())) {
            return fault;
        }
    }
    return SaveFile::Write(path_, SavedGameJson::Write(game));
}

}  // namespace torvella
