// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/FontStandIns.h"

#include <QFont>
#include <QString>
#include <array>
#include <utility>

namespace torvella {

// Qt turns to a substitute only when the named family is not installed, so a machine that
// has the game's own fonts keeps them.
void FontStandIns::Install() {
    static const std::array<std::pair<const char*, const char*>, 4> kStandIns = {{
        {"intimacy", "Fantasma"},
        {"intimacy deux", "Fantasma"},
        {"Lucida Sans Unicode", "Open Sans"},
        {"Trebuchet MS", "Oxygen-Sans"},
    }};
    for (const auto& [family, standIn] : kStandIns) {
        QFont::insertSubstitution(QString::fromLatin1(family), QString::fromLatin1(standIn));
    }
}

}  // namespace torvella
