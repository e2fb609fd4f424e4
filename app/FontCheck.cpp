// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/FontCheck.h"

#include <QFontMetricsF>
#include <QString>
#include <array>

#include "startup/FontStandIns.h"
#include "windows/GameFonts.h"

namespace torvella {
namespace {

// Every text of the game is written in capitals, digits and a few signs.
const QString kGlyphs = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");

bool Draws(const forms::Font& face) {
    QFont font = face.InTwips();
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetricsF metrics(font);
    for (const QChar glyph : kGlyphs) {
        if (!metrics.inFont(glyph)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> FontCheck::Problem() {
    const std::array<forms::Font, 4> faces = {GameFonts::Title(48), GameFonts::ScreenTitle(48),
                                              GameFonts::Caption(), GameFonts::Figure()};
    for (const forms::Font& face : faces) {
        if (!Draws(face)) {
            return "torvella: no usable font for \"" + face.family.toStdString() +
                   "\": install the Debian packages " +
                   FontStandIns::Packages().join(QLatin1Char(' ')).toStdString();
        }
    }
    return std::nullopt;
}

}  // namespace torvella
