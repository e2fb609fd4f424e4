// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <csignal>

#include "startup/EndSignals.h"
#include "tests/windows/SaveFixture.h"

namespace torvella {
namespace {

// The parameter is the signal number raised in each test.
class EndSignalsTest : public SaveFixture, public ::testing::WithParamInterface<int> {
  protected:
    // The signal is noted at once; the end runs when the event loop next looks.
    void Deliver(int signal) {
        // raise() runs the handler before returning, but the game only ends once the event loop
        // processes what the handler noted.
        ASSERT_EQ(std::raise(signal), 0);
        // Pumps events for at most 100 rounds, stopping as soon as an end is recorded; if nothing
        // ends, ends stays empty and the test fails.
        for (int round = 0; round < 100 && ends.empty(); ++round) {
            QCoreApplication::processEvents();
        }
    }

    // Built with the fixture, so the handler is in place before each test body raises a signal.
    EndSignals endSignals{[this] { game.End(EndReason::Signal); }};
};

TEST_P(EndSignalsTest, EndsTheGameAsExitDoesAfterSaving) {
    NewGame();
    Order(1);
    Ticks(33);
    // The snapshot taken before the signal must match, field for field, the save written when the
    // game ends.
    const SavedGame left = game.Saver().Take();
    Deliver(GetParam());
    // One end, with code 0, just as an exit from the game would give.
    EXPECT_EQ(ends, std::vector<int>{0});
    ASSERT_TRUE(Saved().has_value());
    EXPECT_EQ(*Saved(), left);
    // The order's figure after 33 ticks is 15 + 30 * 33 = 1005.
    EXPECT_EQ(Saved()->Order, (SavedGame::ClownFishOrder{1, 15.0F + 30.0F * 33}));
}

TEST_P(EndSignalsTest, OnTheTitleEndsAndWritesNothing) {
    // On the title no game runs, so whatever file lies at the save path must come through byte for
    // byte.
    WriteFile(SavePath(), "whatever lies there stays");
    Deliver(GetParam());
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_EQ(FileBytes(SavePath()), "whatever lies there stays");
}

INSTANTIATE_TEST_SUITE_P(TermIntHup, EndSignalsTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Names each case after its signal; any value other than SIGTERM or
                             // SIGINT is named Hup.
                             return info.param == SIGTERM  ? std::string("Term")
                                    : info.param == SIGINT ? std::string("Int")
                                                           : std::string("Hup");
                         });

}  // namespace
}  // namespace torvella
