// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game plays the sounds of its list (assets/GameSounds.h) from the compiled-in resource by
// the paths the list gives. The build fills the resource from the same list with what the cue
// synthesizer writes, so each path must open and hold exactly what the synthesizer makes now:
// a sound missing, misnamed, or left over from an older synthesizer is silence or the wrong cue
// in the game. The synthesizer's own checks are in tests/tools/cues.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "assets/GameSounds.h"
#include "cues/Cues.h"
#include "tests/CaseName.h"

namespace torvella {

// Failures and the case list name a sound by its file.
void PrintTo(const GameSound& sound, std::ostream* out) {
    *out << sound.fileName;
}

}  // namespace torvella

namespace {

using torvella::GameSound;
using torvella::GameSounds;
using torvella::tests::CaseName;

class SoundsTest : public testing::TestWithParam<GameSound> {};

TEST_P(SoundsTest, OpensAtItsPathUnderSoundsInTheResource) {
    const GameSound& sound = GetParam();
    EXPECT_EQ(QString::fromLatin1(sound.resourcePath),
              QStringLiteral(":/sounds/") + QString::fromLatin1(sound.fileName));
    QFile file(QString::fromLatin1(sound.resourcePath));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.errorString().toStdString();
}

TEST_P(SoundsTest, HoldsWhatTheSynthesizerMakes) {
    QFile file(QString::fromLatin1(GetParam().resourcePath));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.errorString().toStdString();
    const QByteArray stored = file.readAll();
    const std::vector<std::uint8_t> made = torvella::cues::Cues::WaveOf(GetParam());
    // Compared as a whole, so that a failure does not print megabytes.
    EXPECT_TRUE(stored == QByteArray(reinterpret_cast<const char*>(made.data()),
                                     static_cast<qsizetype>(made.size())))
        << stored.size() << " bytes stored, " << made.size() << " made";
}

// Named by the file without its extension: "built-3.wav" is Built3.
std::string soundFileCaseName(const testing::TestParamInfo<GameSound>& info) {
    const std::string fileName = info.param.fileName;
    return CaseName::Identifier(fileName.substr(0, fileName.rfind('.')));
}

INSTANTIATE_TEST_SUITE_P(EverySound, SoundsTest, testing::ValuesIn(GameSounds::Sounds()),
                         soundFileCaseName);

TEST(SoundsSetTest, HoldsNoSoundBesideTheListedOnes) {
    QStringList expected;
    for (const GameSound& sound : GameSounds::Sounds()) {
        expected << QString::fromLatin1(sound.fileName);
    }
    expected.sort();
    EXPECT_EQ(QDir(QStringLiteral(":/sounds")).entryList(QDir::Files, QDir::Name), expected);
}

TEST(SoundsSetTest, NamesACompletionForEachKindSoldAndNoneForAnother) {
    struct KindCase {
        int kind;
        const char* fileName;
    };
    for (const KindCase& sold : {KindCase{1, "built-1.wav"}, KindCase{2, "built-2.wav"},
                                 KindCase{5, "built-5.wav"}, KindCase{3, "built-3.wav"}}) {
        const GameSound* sound = GameSounds::Built(sold.kind);
        ASSERT_NE(sound, nullptr) << "kind " << sold.kind;
        EXPECT_STREQ(sound->fileName, sold.fileName);
    }
    for (const int unsold : {0, 4, 6, 7, 8}) {
        EXPECT_EQ(GameSounds::Built(unsold), nullptr) << "kind " << unsold;
    }
}

}  // namespace
