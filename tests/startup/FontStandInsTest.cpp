// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QString>
#include <QXmlStreamReader>

#include "startup/FontStandIns.h"
#include "tests/CaseName.h"

namespace torvella {
namespace {

struct StandInCase {
    const char* what;
    const char* family;
    const char* standIn;
    bool bold;
};

class FontStandInsTest : public ::testing::TestWithParam<StandInCase> {};

TEST_P(FontStandInsTest, MissingFamilyResolvesToItsStandIn) {
    const StandInCase& c = GetParam();
    if (QFontDatabase::hasFamily(QString::fromLatin1(c.family))) {
        GTEST_SKIP() << c.family << " is installed here and needs no stand-in";
    }
    ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(c.standIn)))
        << c.standIn << " is not installed: scripts/install-deps.sh installs it";
    FontStandIns::Install();
    QFont font(QString::fromLatin1(c.family));
    font.setPixelSize(24);
    font.setBold(c.bold);
    const QFontInfo resolved(font);
    EXPECT_EQ(resolved.family(), QString::fromLatin1(c.standIn)) << c.family;
    // The titles and captions ask for regular weight (400), the figures for bold (700):
    // a family that has only the other weight would be drawn in it.
    EXPECT_EQ(resolved.weight(), c.bold ? QFont::Bold : QFont::Normal) << c.family;
}

INSTANTIATE_TEST_SUITE_P(
    Families, FontStandInsTest,
    ::testing::Values(StandInCase{"title", "intimacy", "Dosis", false},
                      StandInCase{"second title", "intimacy deux", "Dosis", false},
                      StandInCase{"captions", "Lucida Sans Unicode", "Open Sans", false},
                      StandInCase{"figures", "Trebuchet MS", "Oxygen-Sans", true}),
    tests::CaseName());

// Every letter of every translation, as the .ts files hold them.
QString TranslatedLetters() {
    QString letters;
    for (const QString& name : QDir(QStringLiteral(TORVELLA_TRANSLATIONS_DIR))
                                   .entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        QFile file(QStringLiteral(TORVELLA_TRANSLATIONS_DIR "/") + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement &&
                reader.name() == QLatin1String("translation")) {
                letters += reader.readElementText();
            }
        }
    }
    return letters;
}

// The stand-ins draw every language the game speaks (é, ß, ñ, ã, ç...) with their own
// glyphs, not with another font's.
TEST_P(FontStandInsTest, TheStandInDrawsEveryLetterOfEveryLanguage) {
    const StandInCase& c = GetParam();
    static const QString kLetters = TranslatedLetters();
    ASSERT_FALSE(kLetters.isEmpty());
    QFont font(QString::fromLatin1(c.standIn));
    font.setBold(c.bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetricsF metrics(font);
    QString missing;
    for (const QChar letter : kLetters) {
        if (letter.isLetter() && !metrics.inFont(letter) && !missing.contains(letter)) {
            missing += letter;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << c.standIn << " lacks " << missing.toStdString();
}

}  // namespace
}  // namespace torvella
