// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>

#include "desktop/GameSettings.h"
#include "tests/CaseName.h"

namespace torvella {
namespace {

using Switch = GameSettings::Switch;

// Lists every switch so the loops below cover them all. Giving more entries than `kSwitches` would
// not compile.
constexpr std::array<Switch, GameSettings::kSwitches> kAll = {
    Switch::PauseWhenInactive, Switch::NotifyWhenDone, Switch::MenuBarShown,
    Switch::FullScreen,        Switch::SoundOn,        Switch::SeaAmbience,
    Switch::MuteWhenInactive,  Switch::HighContrast};
constexpr std::array<GameSettings::Volume, GameSettings::kVolumes> kVolumes = {
    GameSettings::Volume::Effects, GameSettings::Volume::Ambience};

class GameSettingsTest : public ::testing::Test {
  protected:
    // The file lies in a `torvella` subfolder that does not exist at first. So GameSettings is
    // tested both with a missing file and with a missing folder.
    QString Path() const { return folder_.filePath(QStringLiteral("torvella/torvella.conf")); }

    // `mkpath` makes the folder first. A failed ASSERT here only leaves this helper, and the
    // calling test goes on.
    void Write(const QByteArray& content) const {
        QDir().mkpath(QFileInfo(Path()).path());
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Used as the expected state after any input the settings must reject. Every switch, both
    // volumes and the language must be at their defaults.
    static void ExpectDefaults(const GameSettings& settings) {
        for (const Switch setting : kAll) {
            EXPECT_EQ(settings.On(setting), GameSettings::Default(setting))
                << GameSettings::Key(setting);
        }
        for (const GameSettings::Volume volume : kVolumes) {
            EXPECT_EQ(settings.VolumeOf(volume), GameSettings::kDefaultVolume)
                << GameSettings::Key(volume);
        }
        EXPECT_TRUE(settings.Language().isEmpty());
    }

  private:
    QTemporaryDir folder_;
};

// Pins each default as a value. A settings object on a path with no file must then report exactly
// these.
TEST_F(GameSettingsTest, TheGamesOwnBehaviourIsTheDefault) {
    EXPECT_FALSE(GameSettings::Default(Switch::PauseWhenInactive));
    EXPECT_TRUE(GameSettings::Default(Switch::NotifyWhenDone));
    EXPECT_TRUE(GameSettings::Default(Switch::MenuBarShown));
    EXPECT_FALSE(GameSettings::Default(Switch::FullScreen));
    EXPECT_TRUE(GameSettings::Default(Switch::SoundOn));
    EXPECT_FALSE(GameSettings::Default(Switch::SeaAmbience));
    EXPECT_TRUE(GameSettings::Default(Switch::MuteWhenInactive));
    EXPECT_FALSE(GameSettings::Default(Switch::HighContrast));
    EXPECT_EQ(GameSettings::kDefaultVolume, 50);
    ExpectDefaults(GameSettings(Path()));
}

// The inner scope ends the first object before the file is read again, so anything saved by then
// is on disk.
TEST_F(GameSettingsTest, EachVolumeIsKeptInTheFileWithinZeroToAHundred) {
    {
        GameSettings settings(Path());
        settings.SetVolume(GameSettings::Volume::Effects, 75);
        // 140 is clamped to 100 when set, and 100 is what the file keeps. A file that itself says
        // 101 is rejected outright; see the bad-file cases.
        settings.SetVolume(GameSettings::Volume::Ambience, 140);
        EXPECT_EQ(settings.VolumeOf(GameSettings::Volume::Ambience), 100);
    }
    const GameSettings again(Path());
    EXPECT_EQ(again.VolumeOf(GameSettings::Volume::Effects), 75);
    EXPECT_EQ(again.VolumeOf(GameSettings::Volume::Ambience), 100);
}

// 0 is the lowest accepted volume and is read as given, not replaced by the default.
TEST_F(GameSettingsTest, ReadsTheVolumesAPlayerWritesByHand) {
    Write("[General]\neffectsVolume=0\nambienceVolume=25\n");
    const GameSettings settings(Path());
    EXPECT_EQ(settings.VolumeOf(GameSettings::Volume::Effects), 0);
    EXPECT_EQ(settings.VolumeOf(GameSettings::Volume::Ambience), 25);
}

// Each switch is set to the opposite of its default. A store that left default values out of the
// file would still have to write every one. The file, and its folder, must exist afterwards.
TEST_F(GameSettingsTest, EachSwitchIsKeptInTheFileForTheNextRun) {
    {
        GameSettings settings(Path());
        for (const Switch setting : kAll) {
            settings.Set(setting, !GameSettings::Default(setting));
            EXPECT_EQ(settings.On(setting), !GameSettings::Default(setting));
        }
    }
    EXPECT_TRUE(QFileInfo(Path()).isFile());
    const GameSettings again(Path());
    for (const Switch setting : kAll) {
        EXPECT_EQ(again.On(setting), !GameSettings::Default(setting)) << GameSettings::Key(setting);
    }
}

TEST_F(GameSettingsTest, ReadsWhatAPlayerWritesByHand) {
    // `menuBarShown` is absent from the file, so it keeps its default of true.
    Write("[General]\npauseWhenInactive=true\nnotifyWhenDone=false\nlanguage=pt_BR\n");
    const GameSettings settings(Path());
    EXPECT_TRUE(settings.On(Switch::PauseWhenInactive));
    EXPECT_FALSE(settings.On(Switch::NotifyWhenDone));
    EXPECT_TRUE(settings.On(Switch::MenuBarShown));
    EXPECT_EQ(settings.Language(), QStringLiteral("pt_BR"));
}

// `what` names the case through tests::CaseName: "binary garbage" becomes BinaryGarbage.
struct BadFileCase {
    const char* what;
    QByteArray content;
};

class GameSettingsBadFileTest : public GameSettingsTest,
                                public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(GameSettingsBadFileTest, GivesTheDefaults) {
    Write(GetParam().content);
    GameSettings settings(Path());
    ExpectDefaults(settings);
    // The game goes on with what the player chooses.
    settings.Set(Switch::FullScreen, true);
    EXPECT_TRUE(settings.On(Switch::FullScreen));
}

// Only the exact words `true` and `false` count as switches: 1, 0, yes, off and TRUE all give the
// defaults. Volumes must be whole numbers from 0 to 100, so 101, -1, 50.5 and "loud" are rejected.
// The last case is one mebibyte of 'x' with no newline.
INSTANTIATE_TEST_SUITE_P(
    Files, GameSettingsBadFileTest,
    ::testing::Values(
        BadFileCase{"empty", ""},
        BadFileCase{"binary garbage", QByteArray("\x00\xff\xfe[\x01=\x02\n\x80\x81", 10)},
        BadFileCase{"numbers for switches",
                    "[General]\npauseWhenInactive=1\nnotifyWhenDone=0\nmenuBarShown=0\n"},
        BadFileCase{"words of another meaning",
                    "[General]\npauseWhenInactive=yes\nnotifyWhenDone=off\nfullScreen=TRUE\n"},
        BadFileCase{"lists", "[General]\npauseWhenInactive=true, true\nmenuBarShown=false, 0\n"},
        BadFileCase{"serialised values",
                    "[General]\npauseWhenInactive=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xff)\n"
                    "notifyWhenDone=@ByteArray(false)\nmenuBarShown=@Rect(0 0 1 1)\n"
                    "fullScreen=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x1)\n"},
        BadFileCase{"a language that is not a locale name",
                    "[General]\nlanguage=../../../etc/passwd\n"},
        BadFileCase{"volumes out of bounds", "[General]\neffectsVolume=101\nambienceVolume=-1\n"},
        BadFileCase{"volumes that are no whole number",
                    "[General]\neffectsVolume=loud\nambienceVolume=50.5\n"},
        BadFileCase{"switches of sound as numbers",
                    "[General]\nsoundOn=0\nseaAmbience=1\nmuteWhenInactive=0\n"},
        BadFileCase{"a language of another type", "[General]\nlanguage=@Variant(\\0\\0\\0\\x2)\n"},
        BadFileCase{"unclosed section and quotes",
                    "[General\npauseWhenInactive=\"true\nfullScreen=true\"\n"},
        BadFileCase{"a line longer than any key", QByteArray(1 << 20, 'x')}),
    tests::CaseName());

TEST_F(GameSettingsTest, AFolderInThePlaceOfTheFileIsLeftAlone) {
    // A folder is created at the file's own path. Reading must fall back to defaults, and setting
    // a switch must not replace the folder.
    QDir().mkpath(Path());
    GameSettings settings(Path());
    ExpectDefaults(settings);
    settings.Set(Switch::PauseWhenInactive, true);
    EXPECT_TRUE(settings.On(Switch::PauseWhenInactive));
    EXPECT_TRUE(QFileInfo(Path()).isDir());
}

// A pipe would block the game's start for as long as nobody writes to it.
TEST_F(GameSettingsTest, APipeInThePlaceOfTheFileIsNeverOpened) {
    QDir().mkpath(QFileInfo(Path()).path());
    // A named pipe, readable and writable by the owner only, takes the file's place. Opening it to
    // read would wait for a writer, so the test would hang instead of failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path()).constData(), 0600), 0);
    GameSettings settings(Path());
    ExpectDefaults(settings);
    settings.Set(Switch::MenuBarShown, false);
    EXPECT_FALSE(settings.On(Switch::MenuBarShown));
}

TEST_F(GameSettingsTest, AnUnreadableFileGivesTheDefaults) {
    Write("[General]\npauseWhenInactive=true\nmenuBarShown=false\n");
    // Clears every permission bit. A user who can still open the file, such as root, skips the
    // test, since the unreadable case cannot be made for them.
    QFile::setPermissions(Path(), QFileDevice::Permissions());
    if (QFile file(Path()); file.open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "this user reads files without permission";
    }
    ExpectDefaults(GameSettings(Path()));
}

}  // namespace
}  // namespace torvella
