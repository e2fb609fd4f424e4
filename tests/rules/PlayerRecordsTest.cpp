// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "rules/PlayerRecords.h"
#include "tests/CaseName.h"

namespace torvella {
namespace {

using RecordTimes = PlayerRecords::Times;
// An empty entry in Times marks a milestone that was not reached, either in the best list or in a
// game.
constexpr auto kUnreached = std::nullopt;
// kLatestMs is the largest time a record may hold. The fault text shows it as 9007199254740992 ms,
// the last point up to which a double holds every integer exactly.
constexpr std::int64_t kLatestRecord = PlayerRecords::kLatestMs;

// best seeds the records and game holds one game's times. after is the expected best list after
// Take, and beaten holds the milestone indices whose best the game lowered, in ascending order.
struct RecordsTakeCase {
    std::string what;
    RecordTimes best;
    RecordTimes game;
    RecordTimes after;
    std::vector<std::size_t> beaten;
};

class PlayerRecordsTakeTest : public ::testing::TestWithParam<RecordsTakeCase> {};

// No case may leave a fault, including the one where Take passes over times it cannot keep.
TEST_P(PlayerRecordsTakeTest, KeepsTheLowerTimeOfEachMilestoneAndNamesTheBeatenOnes) {
    PlayerRecords records = PlayerRecords::FromBest(GetParam().best);
    EXPECT_EQ(records.Take(GetParam().game), GetParam().beaten);
    EXPECT_EQ(records.Best(), GetParam().after);
    EXPECT_EQ(records.Fault(), std::nullopt);
}

// Beating a best needs a strictly lower time: 4999 against 5000 beats it, while 6001 and an equal
// 7000 do not. An unreached milestone in the game never clears a best. A time of 0 and
// kLatestRecord itself are both taken. Negative times and kLatestRecord+1 are skipped without
// naming anything.
INSTANTIATE_TEST_SUITE_P(
    Takes, PlayerRecordsTakeTest,
    ::testing::Values(
        RecordsTakeCase{"a first game sets what it reached",
                        {},
                        {5000, kUnreached, 9000, kUnreached, kUnreached, kUnreached, kUnreached, 0},
                        {5000, kUnreached, 9000, kUnreached, kUnreached, kUnreached, kUnreached, 0},
                        {0, 2, 7}},
        RecordsTakeCase{"a game that reached nothing changes nothing",
                        {5000, 6000, 7000, 8000, 1, 2, 3, 4},
                        {},
                        {5000, 6000, 7000, 8000, 1, 2, 3, 4},
                        {}},
        RecordsTakeCase{
            "a faster time beats, a slower or equal one does not",
            {5000, 6000, 7000, kUnreached, kUnreached, kUnreached, kUnreached, kUnreached},
            {4999, 6001, 7000, kUnreached, kUnreached, kUnreached, kUnreached, kUnreached},
            {4999, 6000, 7000, kUnreached, kUnreached, kUnreached, kUnreached, kUnreached},
            {0}},
        RecordsTakeCase{
            "an unreached milestone keeps its best",
            {5000, 6000, kUnreached, kUnreached, kUnreached, kUnreached, kUnreached, 100},
            {kUnreached, 3000, kUnreached, 8000, kUnreached, kUnreached, kUnreached, kUnreached},
            {5000, 3000, kUnreached, 8000, kUnreached, kUnreached, kUnreached, 100},
            {1, 3}},
        RecordsTakeCase{"every milestone beaten at once",
                        {8, 8, 8, 8, 8, 8, 8, 8},
                        {0, 1, 2, 3, 4, 5, 6, 7},
                        {0, 1, 2, 3, 4, 5, 6, 7},
                        {0, 1, 2, 3, 4, 5, 6, 7}},
        RecordsTakeCase{"the latest time a record holds is taken",
                        {},
                        {kLatestRecord, kUnreached, kUnreached, kUnreached, kUnreached, kUnreached,
                         kUnreached, kUnreached},
                        {kLatestRecord, kUnreached, kUnreached, kUnreached, kUnreached, kUnreached,
                         kUnreached, kUnreached},
                        {0}},
        // A record that no later game can read would cost the player every other record.
        RecordsTakeCase{
            "times no game can take are passed over",
            {5000, kUnreached, kUnreached, kUnreached, kUnreached, kUnreached, kUnreached,
             kUnreached},
            {-1, -5, kLatestRecord + 1, kUnreached, kUnreached, kUnreached, kUnreached, kUnreached},
            {5000, kUnreached, kUnreached, kUnreached, kUnreached, kUnreached, kUnreached,
             kUnreached},
            {}}),
    tests::CaseName());

// reason is matched as a substring of the fault text, not as the whole text.
struct RecordsFaultCase {
    std::string what;
    RecordTimes best;
    std::string reason;  // a part of the reason the player reads
};

class PlayerRecordsFaultTest : public ::testing::TestWithParam<RecordsFaultCase> {};

// FromBest reports out-of-range times through Fault instead of throwing. ASSERT_TRUE ends the test
// when there is no fault, so fault-> is never used on an empty optional.
TEST_P(PlayerRecordsFaultTest, RefusesTimesNoGameCanHaveTakenAndSaysWhich) {
    const auto fault = PlayerRecords::FromBest(GetParam().best).Fault();
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->Text().find(GetParam().reason), std::string::npos) << fault->Text();
}

// The text names the milestone index and the offending time: -1 at milestone 2, and
// kLatestRecord+1, which is 9007199254740993, at milestone 7.
INSTANTIATE_TEST_SUITE_P(
    Checks, PlayerRecordsFaultTest,
    ::testing::Values(RecordsFaultCase{"a negative time",
                                       {0, kUnreached, -1, kUnreached, kUnreached, kUnreached,
                                        kUnreached, kUnreached},
                                       "milestone 2, -1 ms, lies outside 0 to 9007199254740992 ms"},
                      RecordsFaultCase{"a time past the exact doubles",
                                       {kUnreached, kUnreached, kUnreached, kUnreached, kUnreached,
                                        kUnreached, kUnreached, kLatestRecord + 1},
                                       "milestone 7, 9007199254740993 ms"}),
    tests::CaseName());

}  // namespace
}  // namespace torvella
