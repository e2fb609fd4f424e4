// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/PictureWords.h"

#include <array>

namespace torvella {

// Each text is translated on every call, in the context of PictureWords.
QString PictureWords::ConsCenter() {
    return tr("pink tube sponges with two dark fish");
}

QString PictureWords::RessCenter() {
    return tr("a reef with a school of yellow-striped fish");
}

QString PictureWords::Anemon() {
    return tr("an orange clown fish among purple-tipped anemone tentacles");
}

// QT_TR_NOOP only marks the texts for translation; tr translates them at call time. A resource
// outside 0 to 3 makes at() throw.
QString PictureWords::Resource(int resource) {
    static const std::array<const char*, 4> kWords = {
        QT_TR_NOOP("green branching sea weed against dark water"),
        QT_TR_NOOP("a dense school of small golden fish"),
        QT_TR_NOOP("orange coral polyps on a red sponge"),
        QT_TR_NOOP("a brown and white spiral shell")};
    return tr(kWords.at(static_cast<std::size_t>(resource)));
}

QString PictureWords::Building(int kind) {
    static const std::array<const char*, 7> kWords = {
        QT_TR_NOOP("a coral-covered wreck and a large dark angelfish with a yellow patch"),
        QT_TR_NOOP("two black-and-white bannerfish above pink tube sponges"),
        QT_TR_NOOP("an underwater cave mouth with shafts of light over soft coral"),
        QT_TR_NOOP("a broad white table coral on a reef"),
        QT_TR_NOOP("a red coral wall beside a dense school of small silver fish"),
        QT_TR_NOOP("a coral-encrusted wreck with a school of small fish"),
        QT_TR_NOOP("large orange barrel sponges on a reef")};
    // Kind 1 to 7 maps to index 0 to 6: kind 1 gives the wreck with the angelfish, while kind 0 or
    // 8 makes at() throw.
    return tr(kWords.at(static_cast<std::size_t>(kind - 1)));
}

}  // namespace torvella
