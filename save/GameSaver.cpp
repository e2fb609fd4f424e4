// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/GameSaver.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <cstdio>
#include <utility>

namespace torvella {
namespace {

using Kind = SavedGameFile::Opening::Kind;

// Any kind not named here is a file meant to be moved aside; an empty movedTo means the move did
// not happen.
QString Consequence(const SavedGameFile::Opening& opening) {
    switch (opening.kind) {
        case Kind::Newer:
            return GameSaver::tr(
                "It stays where it is, untouched, and this game will not be "
                "saved over it.");
        case Kind::Unreadable:
        case Kind::NotAFile:
            return GameSaver::tr("It stays as it is, and this game is played without saving.");
        case Kind::InUse:
            return GameSaver::tr(
                "This game will neither continue it nor save over it: a new "
                "game can be played, without saving.");
        default:
            break;
    }
    if (opening.movedTo.isEmpty()) {
        return GameSaver::tr(
            "It could not be moved aside, so it stays where it is and this "
            "game will not be saved over it.");
    }
    return GameSaver::tr("It has been moved aside as %1.").arg(opening.movedTo);
}

std::optional<QString> Message(const QString& path, const SavedGameFile::Opening& opening) {
    // None and Ready need no word to the player. Newer gets its own wording with no reason, and
    // every other kind names opening.reason.
    if (opening.kind == Kind::None || opening.kind == Kind::Ready) {
        return std::nullopt;
    }
    if (opening.kind == Kind::Newer) {
        return GameSaver::tr(
                   "The saved game %1 was written by a newer version of TORVELLA II."
                   "\n\n%2")
            .arg(path, Consequence(opening));
    }
    return GameSaver::tr("The saved game %1 cannot be used: %2.\n\n%3")
        .arg(path, opening.reason, Consequence(opening));
}

QString PlayGoesOn() {
    return GameSaver::tr("Play goes on, and the game tries again at its next save.");
}
QString ProgressLost() {
    return GameSaver::tr("The game ends now, and what was played since its last save is lost.");
}

}  // namespace

GameSaver::GameSaver(MessageBox& messageBox, GameWorld& world, const QByteArray& path,
                     std::function<bool()> underWay)
    : messageBox_(messageBox),
      world_(world),
      underWay_(std::move(underWay)),
      file_(path),
      thread_([this](const SavedGame& game,
                     bool keepPrevious) { return file_.Write(game, keepPrevious); },
              [this] {
                  // The saving thread calls this after its writes; the queued call on wake_ runs
                  // TellOutcomes later on the event thread, so a message box never opens on the
                  // writer.
                  QMetaObject::invokeMethod(
                      &wake_, [this] { TellOutcomes(); }, Qt::QueuedConnection);
              }) {
    // Every world event reaches Heard, whatever its kind; Heard decides whether anything is
    // written.
    listening_ = world_.Events().Subscribe([this](const GameEvent& /*event*/) { Heard(); });
}

GameSaver::~GameSaver() = default;

bool GameSaver::Open() {
    SavedGameFile::Opening opening = file_.Open();
    // The game found here, or none, is kept both for Continue and for deciding whether a new game
    // keeps the old file.
    saved_ = std::move(opening.game);
    openingMessage_ = Message(file_.Path(), opening);
    return Resumable();
}

void GameSaver::Continue() {
    // Without a saved game nothing happens. If the file cannot be claimed, the saved game is not
    // restored and continued_ stays false.
    if (!saved_ || !Claim()) {
        return;
    }
    world_.Restore(*saved_);
    continued_ = true;
    // last_ is already set here, so Heard does not claim again or take a new baseline; the first
    // event that changes the holdings writes.
    last_ = saved_;
}

// A game claims its file as it starts, before anything of it is written.
bool GameSaver::Claim() {
    QString holder;
    if (file_.Claim(holder)) {
        return true;
    }
    messageBox_.Show(tr("The saved game %1 cannot be used: %2.\n\n"
                        "This game is played without saving.")
                         .arg(file_.Path(), holder)
                         .toStdString());
    return false;
}

void GameSaver::Heard() {
    if (!Playing()) {
        return;
    }
    SavedGame game = Take();
    // On the first event of a new game, the file is claimed if it is not guarded, and the game is
    // recorded as the baseline without being written.
    if (!last_) {
        if (!file_.Guarded()) {
            Claim();
        }
        last_ = std::move(game);
        return;
    }
    // Only a difference in the holdings hands the game over; a change in fills, time to the tick
    // or screen alone writes nothing.
    if (!game.SameHoldings(*last_)) {
        Hand(game);
    }
}

void GameSaver::SaveNow() {
    // This hands the game over even when its holdings are unchanged, then waits and reports.
    HandWhatIsUnderWay();
    Settle();
}

void GameSaver::SaveAtEnd() {
    HandWhatIsUnderWay();
    thread_.Wait();
    file_.Release();
    const auto outcomes = thread_.TakeOutcomes();
    // Only the final outcome is told, with the words for an end; an earlier failure followed by a
    // success goes untold.
    if (!outcomes.empty() && outcomes.back().fault) {
        Tell(*outcomes.back().fault, ProgressLost());
    }
}

void GameSaver::Settle() {
    thread_.Wait();
    TellOutcomes();
}

void GameSaver::HandWhatIsUnderWay() {
    if (Playing()) {
        Hand(Take());
    }
}

// A new game in place of one that could have been continued keeps that one, once.
void GameSaver::Hand(const SavedGame& game) {
    // last_ follows every game handed over, even one that is not written, because Heard compares
    // against it.
    last_ = game;
    if (file_.Guarded()) {
        return;
    }
    // The old file is kept at most once: only when a saved game existed, this game did not
    // continue it, and no earlier write kept it. For example, after NEW GAME the first write keeps
    // it and later ones do not.
    const bool keepPrevious = saved_.has_value() && !continued_ && !previousKept_;
    previousKept_ = previousKept_ || keepPrevious;
    // This counts games handed to the thread, not writes that succeeded.
    ++writes_;
    thread_.Hand(game, keepPrevious);
}

void GameSaver::TellOutcomes() {
    // failing_ stays true until a success, so three failures in a row give one message, while a
    // success followed by a failure gives another.
    for (const SavingThread::Outcome& outcome : thread_.TakeOutcomes()) {
        if (!outcome.fault) {
            failing_ = false;
        } else if (!failing_) {
            failing_ = true;
            Tell(*outcome.fault, PlayGoesOn());
        }
    }
}

void GameSaver::Tell(const QString& fault, const QString& consequence) {
    const QString failure = tr("The game could not be saved in %1: %2.").arg(file_.Path(), fault);
    // Under a signal the failure becomes one line, "name: failure consequence", and no box is
    // shown.
    if (onStandardError_) {
        std::fprintf(stderr, "%s: %s %s\n",
                     QCoreApplication::applicationName().toLocal8Bit().constData(),
                     failure.toLocal8Bit().constData(), consequence.toLocal8Bit().constData());
        return;
    }
    messageBox_.Show((failure + QStringLiteral("\n\n") + consequence).toStdString());
}

}  // namespace torvella
