// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes every sound of the game's list (assets/GameSounds.h) into a folder; the build runs it
// and compiles the files in:
//   torvella_cues OUTPUT_DIR

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "assets/GameSounds.h"
#include "cues/Cues.h"

namespace {

void writeCue(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: torvella_cues OUTPUT_DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path folder(argv[1]);
        std::filesystem::create_directories(folder);
        for (const torvella::GameSound& sound : torvella::GameSounds::Sounds()) {
            writeCue(folder / sound.fileName, torvella::cues::Cues::WaveOf(sound));
        }
    } catch (const std::exception& error) {
        std::cerr << "torvella_cues: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
