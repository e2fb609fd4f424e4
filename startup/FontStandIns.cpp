// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/FontStandIns.h"

#include <QFont>
#include <QString>
#include <array>

namespace torvella {
namespace {

struct StandIn {
    const char* family;
    const char* standIn;
    const char* package;
};

constexpr std::array<StandIn, 4> kStandIns = {{
    {"intimacy", "Dosis", "fonts-dosis"},
    {"intimacy deux", "Dosis", "fonts-dosis"},
    {"Lucida Sans Unicode", "Open Sans", "fonts-open-sans"},
    {"Trebuchet MS", "Oxygen-Sans", "fonts-oxygen"},
}};

}  // namespace

// Qt turns to a substitute only when the named family is not installed, so a machine that
// has the game's own fonts keeps them.
void FontStandIns::Install() {
    for (const StandIn& standIn : kStandIns) {
        QFont::insertSubstitution(QString::fromLatin1(standIn.family),
                                  QString::fromLatin1(standIn.standIn));
    }
}

QStringList FontStandIns::Packages() {
    QStringList packages;
    for (const StandIn& standIn : kStandIns) {
        const QString package = QString::fromLatin1(standIn.package);
        if (!packages.contains(package)) {
            packages.append(package);
        }
    }
    return packages;
}

}  // namespace torvella
