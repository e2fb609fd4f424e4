// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/FontCheck.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QString>
#include <array>

#include "startup/FontStandIns.h"
#include "windows/GameFonts.h"
#include "windows/Titre.h"

namespace torvella {
namespace {

// The game's screens are written in capitals and digits, and the title in the language
// spoken, with its accents.
QString TitleGlyphs() {
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") + Titre::NewGameCaption() +
           Titre::ContinueCaption();
}

// Asks the face itself for each letter, not the fonts that would stand in for those it
// lacks.
bool Draws(const forms::Font& face, const QString& glyphs) {
    QFont font = face.InTwips();
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetricsF metrics(font);
    for (const QChar glyph : glyphs) {
        if (!glyph.isSpace() && !metrics.inFont(glyph)) {
            return false;
        }
    }
    return true;
}

// The installed family that draws a face: its own, or the stand-in put in its place.
QString InstalledFamily(const forms::Font& face) {
    if (QFontDatabase::hasFamily(face.family)) {
        return face.family;
    }
    return QFont::substitute(face.family);
}

// Tells from the font database alone, without loading the face: its family is installed
// and covers the Latin letters.
bool Installed(const forms::Font& face) {
    const QString family = InstalledFamily(face);
    return QFontDatabase::hasFamily(family) &&
           QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin);
}

std::string Missing(const forms::Font& face) {
    return "torvella: no usable font for \"" + face.family.toStdString() +
           "\": install the Debian packages " +
           FontStandIns::Packages().join(QLatin1Char(' ')).toStdString();
}

}  // namespace

std::optional<std::string> FontCheck::Problem() {
    // The title's face is loaded for its first frame anyway; loading the others now would
    // hold that frame up, so they are only looked up.
    const forms::Font shownFirst = GameFonts::Title(48);
    const std::array<forms::Font, 3> shownLater = {GameFonts::ScreenTitle(48), GameFonts::Caption(),
                                                   GameFonts::Figure()};
    if (!Draws(shownFirst, TitleGlyphs())) {
        return Missing(shownFirst);
    }
    for (const forms::Font& face : shownLater) {
        if (!Installed(face)) {
            return Missing(face);
        }
    }
    return std::nullopt;
}

}  // namespace torvella
