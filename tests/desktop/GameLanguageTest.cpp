// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include "desktop/GameLanguage.h"

namespace torvella {
namespace {

struct LocaleCase {
    const char* localeName;
    const char* code;
};

// How the system and the command line name a language, and which the game speaks for it.
TEST(GameLanguageTest, MatchesEveryWayALocaleNamesALanguageItSpeaks) {
    const LocaleCase cases[] = {
        {"de", "de"},
        {"de_AT", "de"},
        {"de-DE", "de"},
        {"de_DE.UTF-8", "de"},
        {"fr_CA@euro", "fr"},
        {"FR", "fr"},
        {"pt_BR", "pt_BR"},
        {"pt-BR", "pt_BR"},
        {"pt", "pt_BR"},
        {"pt_PT", "pt_BR"},
        {"es_MX", "es"},
        {"it_CH", "it"},
        {"en_GB", "en"},
        {"en", "en"},
        {"C", ""},
        {"ja_JP", ""},
        {"", ""},
        {"xx", ""},
        {"../torvella_de", ""},
        {"de/../fr", ""},
    };
    for (const LocaleCase& row : cases) {
        EXPECT_EQ(GameLanguage::Match(QString::fromLatin1(row.localeName)),
                  QString::fromLatin1(row.code))
            << row.localeName;
    }
}

// Every language of the list has its translations in the program, and speaks them; the
// build's list of translations and the game's list of languages name the same ones.
TEST(GameLanguageTest, EveryLanguageLoadsItsOwnTranslations) {
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files);
    EXPECT_EQ(files.size(), GameLanguage::Codes().size() - 1) << "English has no file";
    for (const QString& file : files) {
        const QString code = file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
        EXPECT_TRUE(GameLanguage::Codes().contains(code)) << file.toStdString();
    }
    for (const QString& code : GameLanguage::Codes()) {
        const GameLanguage language(code);
        EXPECT_EQ(language.Code(), code);
        const QString caption = language.Translate("Titre", "NEW GAME");
        EXPECT_EQ(caption == QLatin1String("NEW GAME"), code == QLatin1String("en"))
            << code.toStdString();
        EXPECT_FALSE(GameLanguage::OwnName(code).isEmpty());
    }
}

TEST(GameLanguageTest, ALanguageWithoutTranslationsSpeaksEnglish) {
    const GameLanguage language(QStringLiteral("xx"));
    EXPECT_EQ(language.Code(), QLatin1String("en"));
    EXPECT_EQ(language.Translate("Titre", "NEW GAME"), QLatin1String("NEW GAME"));
}

// The translations are the application's while the language lives, and only then.
TEST(GameLanguageTest, InstalledTranslationsLeaveWithTheLanguage) {
    {
        GameLanguage french(QStringLiteral("fr"));
        french.Install();
        EXPECT_EQ(GameLanguage::Spoken(), QLatin1String("fr"));
        EXPECT_EQ(QCoreApplication::translate("Titre", "NEW GAME"),
                  french.Translate("Titre", "NEW GAME"));
    }
    EXPECT_EQ(GameLanguage::Spoken(), QLatin1String("en"));
    EXPECT_EQ(QCoreApplication::translate("Titre", "NEW GAME"), QLatin1String("NEW GAME"));
}

}  // namespace
}  // namespace torvella
