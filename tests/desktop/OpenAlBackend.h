// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include "desktop/SoundEngine.h"

namespace torvella::tests {

// Chooses OpenAL Soft's backend, and the configuration it reads, for the rest of the process.
// OpenAL Soft reads them once, at its first call, so a case that chooses one runs in a process
// of its own: ctest runs every case alone. folder: where the configuration is written.
inline void UseOpenAlBackend(const QTemporaryDir& folder, const QByteArray& drivers,
                             const QByteArray& configuration = {}) {
    const QString path = folder.filePath(QStringLiteral("alsoft.conf"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(configuration);
    }
    qputenv("ALSOFT_DRIVERS", drivers);
    qputenv("ALSOFT_CONF", QFile::encodeName(path));
    SoundEngine::QuietLibraryLog();
}

// The wave backend writes what it mixes to the file, as 16-bit mono at 48 kHz, in real time.
inline QByteArray WaveOutput(const QString& file) {
    return "[general]\nfrequency = 48000\nchannels = mono\nsample-type = int16\n[wave]\nfile = " +
           QFile::encodeName(file) + "\n";
}

}  // namespace torvella::tests
