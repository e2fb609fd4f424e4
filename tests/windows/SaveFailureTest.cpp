// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <functional>
#include <string>

#include "tests/CaseName.h"
#include "tests/windows/SaveFixture.h"

namespace torvella {
namespace {

using OneGamePerFileTest = SaveFixture;
using SavedFileReplacedTest = SaveFixture;

// Whatever takes the saved file's place during play is checked before each save: a FIFO put
// there is told, once, and stays, never replaced by the game's file.
TEST_F(SavedFileReplacedTest, AFifoPutInPlaceDuringPlayIsToldAndStays) {
    NewGame();
    Advance(kIncomeTick);
    Settle();
    const QByteArray path = QFile::encodeName(SavePath());
    ASSERT_TRUE(QFile::remove(SavePath()));
    ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
    Advance(kIncomeTick);
    Settle();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_TRUE(boxes.front().contains("is a FIFO now, not a file")) << boxes.front().toStdString();
    struct stat status {};
    ASSERT_EQ(::lstat(path.constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// The second game says why, offers no CONTINUE and writes nothing; the first keeps saving,
// and once it has ended the file is free.
TEST_F(OneGamePerFileTest, ASecondGameOnAFileInPlayNeitherContinuesNorSaves) {
    NewGame();
    Advance(kIncomeTick);
    const auto kept = Saved();
    ASSERT_TRUE(kept.has_value());
    {
        PlayedGame second(SavePath());
        ASSERT_EQ(second.boxes.size(), 1U);
        const QString& box = second.boxes.front();
        EXPECT_TRUE(box.contains("another TORVELLA II is playing with it")) << box.toStdString();
        EXPECT_TRUE(box.contains("neither continue it nor save over it")) << box.toStdString();
        EXPECT_EQ(second.TitreWindow().EtiContinue, nullptr);
        Click(second.TitreWindow().EtiNew);
        second.clock.Advance(kIncomeTick * 3);
        second.runtime.End();
        second.Settle();
        EXPECT_EQ(second.boxes.size(), 1U);
    }
    EXPECT_EQ(Saved(), kept) << "the second game wrote nothing";
    Advance(kIncomeTick);
    EXPECT_NE(Saved(), kept) << "the first game saves on";

    runtime.End();
    PlayedGame third(SavePath());
    EXPECT_TRUE(third.boxes.empty());
    EXPECT_NE(third.TitreWindow().EtiContinue, nullptr);
}

// Both on the title offer CONTINUE; the first to take the game up keeps the file, the other
// is told and plays a fresh game that is not saved.
TEST_F(OneGamePerFileTest, OfTwoGamesOnTheTitleTheFirstToPlayKeepsTheFile) {
    NewGame();
    Advance(kIncomeTick);
    runtime.End();
    PlayedGame first(SavePath());
    PlayedGame second(SavePath());
    ASSERT_NE(first.TitreWindow().EtiContinue, nullptr);
    ASSERT_NE(second.TitreWindow().EtiContinue, nullptr);

    first.game.Continue();
    second.game.Continue();
    EXPECT_TRUE(first.boxes.empty());
    ASSERT_EQ(second.boxes.size(), 1U);
    EXPECT_TRUE(second.boxes.front().contains("played without saving"))
        << second.boxes.front().toStdString();
    EXPECT_EQ(second.game.Saver().Take().Stocks, Ledger::kStartStocks);

    first.clock.Advance(kIncomeTick);
    first.Settle();
    const QByteArray firstGame = FileBytes(SavePath());
    second.clock.Advance(kIncomeTick * 2);
    second.runtime.End();
    second.Settle();
    EXPECT_EQ(FileBytes(SavePath()), firstGame);
}

// Where the folder should be, a file: every save then fails, as with a full disk.
class SaveFailureTest : public SaveFixture {
  protected:
    QString Blocker() const { return saveFolder.filePath("blocker"); }
    QString BlockedPath() const { return Blocker() + "/saved-game.json"; }
    void Block() {
        QDir(Blocker()).removeRecursively();
        WriteFile(Blocker(), "a file where the folder should be");
    }
    void Unblock() { QFile::remove(Blocker()); }
};

TEST_F(SaveFailureTest, AFailureAfterASuccessIsToldAgainOncePerRun) {
    Block();
    PlayedGame next(BlockedPath());
    Click(next.TitreWindow().EtiNew);
    next.clock.Advance(kIncomeTick * 2);
    next.Settle();
    ASSERT_EQ(next.boxes.size(), 1U) << "once for the whole run of failures";
    EXPECT_TRUE(next.boxes.back().contains("Play goes on")) << next.boxes.back().toStdString();

    Unblock();
    next.clock.Advance(kIncomeTick);
    next.Settle();
    EXPECT_EQ(next.boxes.size(), 1U) << "a success says nothing";
    ASSERT_TRUE(SavedGameJson::Read(FileBytes(BlockedPath())).game.has_value());

    Block();
    next.clock.Advance(kIncomeTick * 2);
    next.Settle();
    ASSERT_EQ(next.boxes.size(), 2U) << "the next run of failures is told again";
    EXPECT_TRUE(next.boxes.back().contains(BlockedPath())) << next.boxes.back().toStdString();
    EXPECT_TRUE(next.ends.empty());
}

struct Ending {
    std::string what;
    std::function<void(PlayedGame&)> end;
    // Whether the failure is told in a box; if not, on the standard error.
    bool box = true;
};

class FailedLastSaveTest : public SaveFailureTest, public ::testing::WithParamInterface<Ending> {};

// The last save failed: the player hears that the game is ending and what is lost, not that
// play goes on.
TEST_P(FailedLastSaveTest, IsToldInWordsForAnEnd) {
    PlayedGame next(BlockedPath());
    Click(next.TitreWindow().EtiNew);
    next.clock.Advance(kIncomeTick);
    next.Settle();
    ASSERT_TRUE(next.boxes.empty());
    Block();

    ::testing::internal::CaptureStderr();
    GetParam().end(next);
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(next.ends, std::vector<int>{0});
    const QString told = GetParam().box ? (next.boxes.empty() ? QString() : next.boxes.back())
                                        : QString::fromStdString(error);
    EXPECT_TRUE(told.contains("could not be saved in " + BlockedPath())) << told.toStdString();
    EXPECT_TRUE(told.contains("The game ends now")) << told.toStdString();
    EXPECT_FALSE(told.contains("Play goes on")) << told.toStdString();
    if (GetParam().box) {
        EXPECT_EQ(next.boxes.size(), 1U);
    } else {
        EXPECT_TRUE(next.boxes.empty()) << "nobody may be there to press OK";
        // Qt may add a word of its own about the lock in the folder the test took away.
        const QStringList lines = told.split('\n').filter("could not be saved");
        ASSERT_EQ(lines.size(), 1) << error;
        EXPECT_TRUE(lines.front().contains("The game ends now")) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryEnd, FailedLastSaveTest,
    ::testing::Values(
        Ending{"EXIT", [](PlayedGame& g) { g.BarWindow().EtiRess[4]->ClickWithoutMouse(); }},
        Ending{"closing the window", [](PlayedGame& g) { g.game.GameStage().close(); }},
        Ending{"a signal", [](PlayedGame& g) { g.game.End(EndReason::Signal); }, false}),
    tests::CaseName());

}  // namespace
}  // namespace torvella
