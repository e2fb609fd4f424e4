// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>

#include "rules/SavedGame.h"

namespace torvella {

// The file of the saved game, named by the bytes the system gives. A symbolic link at its
// path is followed once, at the start: the game reads and writes the link's target and the
// link stays. A file that fails its checks is never used, overwritten or deleted: it is
// moved aside under a name of its own. Anything else is left exactly as it is and never
// written over: a file of a newer version of the game, a file the player may not read, and
// whatever is not a regular file (a folder, a FIFO, a device, a socket).
class SavedGameFile {
    Q_DECLARE_TR_FUNCTIONS(SavedGameFile)

  public:
    struct Opening {
        enum class Kind { None, Ready, Refused, Newer, Unreadable, NotAFile, InUse };
        Kind kind = Kind::None;
        std::optional<SavedGame> game;
        // Why, for every kind but None and Ready.
        QString reason;
        // Refused: where the file now lies, or empty when it could not be moved.
        QString movedTo;
    };

    explicit SavedGameFile(QByteArray path);
    SavedGameFile(const SavedGameFile&) = delete;
    SavedGameFile& operator=(const SavedGameFile&) = delete;
    ~SavedGameFile();

    // As the player named it, for messages.
    QString Path() const;
    // Where the game is read and written: the path with its links followed.
    const QByteArray& Target() const { return target_; }
    QByteArray PreviousPath() const { return target_ + ".previous"; }
    QByteArray LockPath() const { return target_ + ".lock"; }

    // Reads and checks the file at most once per program; never blocks on what is not a
    // regular file.
    Opening Open();
    // Claims the file for this game until it is released or the program ends; false, with
    // the reason, when a game that is still running holds it. A lock that cannot be made
    // at all (a folder that cannot be written) claims nothing and refuses nothing: the
    // saves then say what is wrong.
    bool Claim(QString& reason);
    void Release();
    // Whether this game holds the claim on the file now.
    bool Claimed() const { return lock_ != nullptr; }
    // Replaces the file whole; with keepPrevious, what it held first becomes <file>.previous.
    // The reason in words when it failed. Safe on a thread of its own.
    std::optional<QString> Write(const SavedGame& game, bool keepPrevious) const;
    // True when writing is refused for good: a file this game must not overwrite is there.
    bool Guarded() const { return guarded_; }

  private:
    // What the text read holds, or why it cannot be used.
    Opening Judge(const QByteArray& text, int readError);

    QByteArray path_;
    QByteArray target_;
    std::unique_ptr<QLockFile> lock_;
    bool guarded_ = false;
};

}  // namespace torvella
