// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves two games in turn over one file as fast as it can, and writes one byte to its
// standard output after each save: the victim of SaveFileKillTest, which kills it at random
// moments. Usage: save_writer FILE
#include <unistd.h>

#include <QString>
#include <array>
#include <cstdio>

#include "save/SaveFile.h"
#include "save/SavedGameJson.h"
#include "tests/save/KillTestGames.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_writer FILE\n");
        return 2;
    }
    const QByteArray path(argv[1]);
    const std::array<QByteArray, 2> texts = {
        torvella::SavedGameJson::Write(torvella::KillTestGames::Old()),
        torvella::SavedGameJson::Write(torvella::KillTestGames::New())};
    for (std::size_t save = 1;; ++save) {
        if (const auto fault = torvella::SaveFile::Write(path, texts[save % 2])) {
            std::fprintf(stderr, "save_writer: %s\n", fault->toLocal8Bit().constData());
            return 1;
        }
        const char done = '.';
        if (::write(STDOUT_FILENO, &done, 1) != 1) {
            return 0;
        }
    }
}
