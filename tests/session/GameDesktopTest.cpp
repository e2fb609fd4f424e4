// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>

#include "save/SavedGameJson.h"
#include "session/GameDesktop.h"
#include "tests/session/FakeCuePlayer.h"
#include "tests/windows/GameFixture.h"

namespace torvella {
namespace {

class GameDesktopTest : public GameFixture {
  protected:
    QAction& Action(const char* name) {
        return *desktop.Menus().Bar().findChild<QAction*>(QLatin1String(name));
    }

    QTemporaryDir folder;
    GameSettings settings{folder.filePath(QStringLiteral("torvella.conf"))};
    FakeCuePlayer player;
    GameDesktop desktop{game, settings,
                        [] { return QDBusConnection(QStringLiteral("no bus in this test")); }};
};

TEST_F(GameDesktopTest, TheMenuBarIsTheGameWindowsAndTheTitleKeepsItsLook) {
    EXPECT_EQ(game.GameStage().ShownMenuBar(), &desktop.Menus().Bar());
    EXPECT_EQ(game.TitleStage().MenuBarHeight(), 0);
}

// Quit ends the game as EXIT does: with the game as it stands in its saved file.
TEST_F(GameDesktopTest, QuitEndsTheGameAsExitDoesSaved) {
    NewGame();
    Advance(kIncomeTick + 12345);
    desktop.Menus().Bar().findChild<QAction*>(QStringLiteral("quit"))->trigger();
    EXPECT_EQ(ends, std::vector<int>{0});
    Settle();
    QFile file(SavePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), SavedGameJson::Write(game.World().Take()));
}

// The menus act on the game, and keys on the stage that change it move the menus' marks.
TEST_F(GameDesktopTest, TheMenusPauseAndSpeedTheGameAndFollowItsKeys) {
    NewGame();
    QMenuBar& bar = desktop.Menus().Bar();
    auto action = [&bar](const char* name) { return bar.findChild<QAction*>(QLatin1String(name)); };
    action("pause")->trigger();
    EXPECT_TRUE(game.Paused());
    EXPECT_TRUE(action("pause")->isChecked());
    action("speed4")->trigger();
    EXPECT_EQ(game.Speed(), 4);
    game.TogglePause();
    game.SlowerSpeed();
    EXPECT_FALSE(action("pause")->isChecked());
    EXPECT_TRUE(action("speed2")->isChecked());
}

// The sound's settings reach what plays as soon as the player changes them.
TEST_F(GameDesktopTest, TheSoundFollowsItsSettingsFromTheMenus) {
    desktop.AttachSound(player, runtime);
    Action("muteWhenInactive").trigger();
    Action("ambienceVolume75").trigger();
    Action("seaAmbience").trigger();
    EXPECT_EQ(player.asked.back(), "loop ambience 0.75");
    Action("sound").trigger();
    EXPECT_EQ(player.asked.back(), "silence");
    player.asked.clear();
    NewGame();
    EXPECT_EQ(player.Played(), std::vector<std::string>{}) << "NEW GAME, with the sound off";
    Action("sound").trigger();
    Action("effectsVolume100").trigger();
    Click(OverviewWindow().EtiConsCenter);
    EXPECT_EQ(player.Played(), std::vector<std::string>{"press 1"});
}

}  // namespace
}  // namespace torvella
