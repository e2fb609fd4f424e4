// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/PictureWords.h"

#include <array>

namespace torvella {

QString PictureWords::ConsCenter() {
    return QStringLiteral("pink tube sponges with two dark fish");
}

QString PictureWords::RessCenter() {
    return QStringLiteral("a reef with a school of yellow-striped fish");
}

QString PictureWords::Anemon() {
    return QStringLiteral("an orange clown fish among purple-tipped anemone tentacles");
}

QString PictureWords::Resource(int resource) {
    static const std::array<const char*, 4> kWords = {
        "green branching sea weed against dark water", "a dense school of small golden fish",
        "orange coral polyps on a red sponge", "a brown and white spiral shell"};
    return QString::fromLatin1(kWords.at(static_cast<std::size_t>(resource)));
}

QString PictureWords::Building(int kind) {
    static const std::array<const char*, 7> kWords = {
        "a coral-covered wreck and a large dark angelfish with a yellow patch",
        "two black-and-white bannerfish above pink tube sponges",
        "an underwater cave mouth with shafts of light over soft coral",
        "a broad white table coral on a reef",
        "a red coral wall beside a dense school of small silver fish",
        "a coral-encrusted wreck with a school of small fish",
        "large orange barrel sponges on a reef"};
    return QString::fromLatin1(kWords.at(static_cast<std::size_t>(kind - 1)));
}

}  // namespace torvella
