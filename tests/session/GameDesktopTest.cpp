// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>

#include "save/SavedGameJson.h"
#include "session/GameDesktop.h"
#include "tests/windows/GameFixture.h"

namespace torvella {
namespace {

class GameDesktopTest : public GameFixture {
  protected:
    QTemporaryDir folder;
    GameSettings settings{folder.filePath(QStringLiteral("torvella.conf"))};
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

}  // namespace
}  // namespace torvella
