// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/GameSaver.h"

namespace torvella {
namespace {

QString Message(const QString& path, const SavedGameFile::Opening& opening) {
    using Kind = SavedGameFile::Opening::Kind;
    if (opening.kind == Kind::Newer) {
        return QStringLiteral(
                   "The saved game %1 was written by a newer version of TORVELLA II.\n\n"
                   "It stays where it is, untouched, and this game will not be saved over it.")
            .arg(path);
    }
    const QString head =
        QStringLiteral("The saved game %1 cannot be used: %2.\n\n").arg(path, opening.reason);
    if (opening.movedTo.isEmpty()) {
        return head + QStringLiteral(
                          "It could not be moved aside, so it stays where it is and "
                          "this game will not be saved over it.");
    }
    return head + QStringLiteral("It has been moved aside as %1.").arg(opening.movedTo);
}

}  // namespace

GameSaver::GameSaver(MessageBox& messageBox, GameWorld& world, const QString& path)
    : messageBox_(messageBox), world_(world), file_(path) {}

bool GameSaver::Open() {
    SavedGameFile::Opening opening = file_.Open();
    saved_ = std::move(opening.game);
    if (opening.kind == SavedGameFile::Opening::Kind::Refused ||
        opening.kind == SavedGameFile::Opening::Kind::Newer) {
        openingMessage_ = Message(file_.Path(), opening);
    }
    return Resumable();
}

void GameSaver::Continue() {
    if (!saved_) {
        return;
    }
    world_.Restore(*saved_);
    continued_ = true;
    last_ = saved_;
}

void GameSaver::AfterEvent() {
    if (!Playing()) {
        return;
    }
    SavedGame game = Take();
    if (!last_) {
        last_ = std::move(game);
        return;
    }
    if (!game.SameHoldings(*last_)) {
        Write(game);
    }
}

void GameSaver::SaveNow() {
    if (Playing()) {
        Write(Take());
    }
}

// A new game in place of one that could have been continued keeps that one, once.
void GameSaver::Write(const SavedGame& game) {
    last_ = game;
    if (file_.Guarded()) {
        return;
    }
    const bool keepPrevious = saved_.has_value() && !continued_ && !previousKept_;
    ++writes_;
    if (const auto fault = file_.Write(game, keepPrevious)) {
        ReportFailure(*fault);
        return;
    }
    previousKept_ = previousKept_ || keepPrevious;
}

void GameSaver::ReportFailure(const QString& reason) {
    if (failureReported_) {
        return;
    }
    failureReported_ = true;
    messageBox_.Show(QStringLiteral("The game could not be saved in %1: %2.\n\n"
                                    "Play goes on, and the game tries again at its next save.")
                         .arg(file_.Path(), reason)
                         .toStdString());
}

}  // namespace torvella
