// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

#include "windows/FontStandIns.h"

namespace torvella {
namespace {

// One requested family, the family it should resolve to, and the weight it is asked in.
struct StandInCase {
    const char* family;
    const char* standIn;
    bool bold;
};

class FontStandInsTest : public ::testing::TestWithParam<StandInCase> {};

TEST_P(FontStandInsTest, MissingFamilyResolvesToItsStandIn) {
    const StandInCase& c = GetParam();
    // When the requested family is installed no substitution happens, so the case is skipped.
    if (QFontDatabase::hasFamily(QString::fromLatin1(c.family))) {
        GTEST_SKIP() << c.family << " is installed here and needs no stand-in";
    }
    ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(c.standIn)))
        << c.standIn << " is not installed: scripts/install-deps.sh installs it";
    // Installed before the QFont is built, so the resolution below sees the substitutions.
    FontStandIns::Install();
    QFont font(QString::fromLatin1(c.family));
    font.setPixelSize(24);
    font.setBold(c.bold);
    // QFontInfo reports the font actually matched, not the family asked for.
    const QFontInfo resolved(font);
    EXPECT_EQ(resolved.family(), QString::fromLatin1(c.standIn)) << c.family;
    // The requested weight must come through the substitution unchanged.
    EXPECT_EQ(resolved.bold(), c.bold) << c.family;
}

INSTANTIATE_TEST_SUITE_P(Families, FontStandInsTest,
                         ::testing::Values(StandInCase{"intimacy", "Fantasma", false},
                                           StandInCase{"intimacy deux", "Fantasma", false},
                                           StandInCase{"Lucida Sans Unicode", "Open Sans", false},
                                           StandInCase{"Trebuchet MS", "Oxygen-Sans", true}));

}  // namespace
}  // namespace torvella
