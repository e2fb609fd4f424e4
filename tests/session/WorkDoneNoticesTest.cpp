// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "session/WorkDoneNotices.h"
#include "tests/CaseName.h"
#include "tests/windows/GameFixture.h"

namespace torvella {
namespace {

// told is whether a notice line is expected; only a player who wants notices and is in another
// window gets one.
struct NoticeCase {
    const char* what;
    bool notifySetting;
    bool gameWindowActive;
    bool told;
};

// A construction and a clown-fish order of the real game, completed while the player is in
// the game's window or in another one.
class WorkDoneNoticesTest : public GameFixture, public ::testing::WithParamInterface<NoticeCase> {
  protected:
    // The setting is made in the constructor from the case, before the game runs; the other window
    // is shown so it can be made active later.
    WorkDoneNoticesTest() {
        settings.Set(GameSettings::Switch::NotifyWhenDone, GetParam().notifySetting);
        other.resize(100, 100);
        other.show();
    }

    void Activate(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Activating the window just before the work completes decides whether the notice is given.
    void PlayersWindow() { Activate(GetParam().gameWindowActive ? game.GameStage() : other); }
    std::vector<QString> Expected(const char* line) const {
        return GetParam().told ? std::vector<QString>{QString::fromUtf8(line)}
                               : std::vector<QString>{};
    }

    QTemporaryDir folder;
    GameSettings settings{folder.filePath(QStringLiteral("torvella.conf"))};
    std::vector<QString> told;
    // Each notice line is kept in told, so a test compares the whole list.
    WorkDoneNotices notices{game.World(), game.GameStage(), settings,
                            [this](const QString& line) { told.push_back(line); }};
    QWidget other;
};

TEST_P(WorkDoneNoticesTest, AConstructionDone) {
    OpenConstruction();
    SetStocks({"150", "250", "600", "300"});
    SelectLine(0);
    Click(ConstructionWindow().EtiBuild);
    PlayersWindow();
    // 371 build ticks leave BARRACK one tick short, so nothing may be told yet; the 372nd
    // completes it.
    Advance(kBuildTick * 371);
    EXPECT_TRUE(told.empty()) << "nothing before the end";
    Advance(kBuildTick);
    EXPECT_EQ(told, Expected("BARRACK is built"));
}

TEST_P(WorkDoneNoticesTest, AClownFishOrderDone) {
    OpenRessource();
    Click(*RessourceWindow().Label1[2]);
    Click(RessourceWindow().ImgAnemon);
    PlayersWindow();
    // 107 order ticks complete the order and raise CORAL income to 75.
    Advance(kOrderTick * 107);
    EXPECT_EQ(told, Expected("CORAL income is now 75"));
}

INSTANTIATE_TEST_SUITE_P(Players, WorkDoneNoticesTest,
                         ::testing::Values(NoticeCase{"in another window", true, false, true},
                                           NoticeCase{"in the game's window", true, true, false},
                                           NoticeCase{"who wants no word", false, false, false}),
                         tests::CaseName());

}  // namespace
}  // namespace torvella
