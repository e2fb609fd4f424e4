// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace torvella {

// What the game keeps of the player's at a path the player may have chosen or changed by
// hand: the saved game, the records. Only a regular file is ever read or moved, and never
// in a way that could wait on a FIFO or a device; a link is followed once, to the name the
// game then reads and writes. What a file holds is for its owner to judge; here are only
// the facts and the nouns, in words that suit every such file.
class PlayerFile {
  public:
    struct Look {
        enum class Kind {
            Missing,
            // error: the path cannot be searched or resolved.
            Unreachable,
            // mode: what stands there instead of a file.
            NotAFile,
            // owner, error: a regular file that cannot be opened.
            Closed,
            // Regular when looked at, something else once opened.
            Swapped,
            // bytes, error: what was read; the error when reading stopped early.
            Read,
        };
        Kind kind = Kind::Missing;
        QByteArray bytes;
        int error = 0;
        mode_t mode = 0;
        uid_t owner = 0;
    };

    // The name at the end of the chain of links; a link that cannot be read ends the chain
    // there, and opening it then says why.
    static QByteArray FollowLinks(QByteArray path);
    // Reads up to limit bytes of a regular file.
    static Look LookAt(const QByteArray& path, qsizetype limit);
    // Moves a regular file to "<path>.unreadable-<date-time>", never over another file;
    // where it now lies, or empty when it could not be moved.
    static QString MoveAside(const QByteArray& path);

    // "a folder", "a FIFO"...
    static QString KindOf(mode_t mode);
    // The name of the user who owns a file; empty when the system knows no name for the
    // number. The sentences that name the owner are whole for each case: the article before
    // "user" changes with its place in many languages (all'utente, dem Benutzer).
    static QString OwnerName(uid_t owner);
    static QString SystemError(int error);
};

}  // namespace torvella
