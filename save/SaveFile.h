// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>

namespace torvella {

// Replaces a file whole, so that whatever stops the program (a kill, a crash, a power cut)
// the file holds either its old bytes or the new ones, never a mix: the bytes go to a new
// file in the same folder, are forced to the disk, and that file is renamed over the old
// one, whose folder is then forced to the disk as well.
class SaveFile {
    Q_DECLARE_TR_FUNCTIONS(SaveFile)

  public:
    // The reason in words when the file could not be replaced; the old file is then as it
    // was and no temporary file is left behind.
    // Paths are the bytes the system gives, whatever their encoding.
    static std::optional<QString> Write(const QByteArray& path, const QByteArray& bytes);
    // Removes the temporary files of writers of that file that stopped in the middle of a
    // save and are gone; nobody else ever would. A running writer's file is left alone.
    static void RemoveLeftovers(const QByteArray& path);
    // The folder part of a path as the system reads it: "." for a bare name, "/" at the root.
    static QByteArray FolderOf(const QByteArray& path);
    // Makes the folder and those above it that are missing; the reason when it failed.
    static std::optional<QString> MakeFolder(const QByteArray& folder);
};

}  // namespace torvella
