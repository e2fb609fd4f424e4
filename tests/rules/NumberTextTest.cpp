// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "rules/NumberText.h"

namespace torvella {
namespace {

struct ReadCase {
    std::string text;
    double value;
};

class NumberTextRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(NumberTextRead, ReadsTheNumberAtTheFront) {
    EXPECT_EQ(NumberText::Read(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberTextRead,
    ::testing::Values(ReadCase{"150", 150}, ReadCase{"-50", -50}, ReadCase{"0", 0}, ReadCase{"", 0},
                      ReadCase{"EXIT", 0}, ReadCase{"-", 0}, ReadCase{" - ", 0}, ReadCase{"+7", 7},
                      ReadCase{"  42", 42}, ReadCase{"1 000", 1000}, ReadCase{"1\t2\n3", 123},
                      ReadCase{"- 5", -5}, ReadCase{"12abc", 12}, ReadCase{"12-3", 12},
                      ReadCase{"3.5", 3.5}, ReadCase{".5", 0.5}, ReadCase{"7.", 7},
                      ReadCase{".", 0}, ReadCase{"1,5", 1}, ReadCase{"1e3", 1000},
                      ReadCase{"1E+2x", 100}, ReadCase{"2D-1", 0.2}, ReadCase{"5e", 5},
                      ReadCase{"5e+", 5}, ReadCase{"5ex", 5},
                      ReadCase{"1e400", std::numeric_limits<double>::max()},
                      ReadCase{"-1e400", -std::numeric_limits<double>::max()},
                      ReadCase{"1e-400", 0}, ReadCase{"0.0000e-400", 0},
                      // Exponents too long for a 64-bit integer, and ones that overflow it
                      // when the digits before the point are added.
                      ReadCase{"1e-99999999999999999999", 0},
                      ReadCase{"1e99999999999999999999", std::numeric_limits<double>::max()},
                      ReadCase{"99e9223372036854775807", std::numeric_limits<double>::max()},
                      ReadCase{"0.01e-9223372036854775808", 0},
                      ReadCase{"9007199254740993", 9007199254740992.0}));

TEST(NumberText, HundredsOfDigitsReadWithoutFailing) {
    EXPECT_EQ(NumberText::Read(std::string(300, '9')), 1e300);
    EXPECT_EQ(NumberText::Read(std::string(400, '9')), std::numeric_limits<double>::max());
    EXPECT_EQ(NumberText::Read("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(NumberText::Read(std::string(400, '0') + "17"), 17.0);
}

struct WriteCase {
    double value;
    std::string text;
};

class NumberTextWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(NumberTextWrite, WritesPlainDigits) {
    EXPECT_EQ(NumberText::Write(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, NumberTextWrite,
                         ::testing::Values(WriteCase{150, "150"}, WriteCase{-50, "-50"},
                                           WriteCase{0, "0"}, WriteCase{-0.0, "0"},
                                           WriteCase{999999999999999, "999999999999999"},
                                           WriteCase{1e15, "1000000000000000"},
                                           WriteCase{-1e15, "-1000000000000000"},
                                           WriteCase{1e20, "100000000000000000000"},
                                           WriteCase{123456789012345678.0, "123456789012345680"},
                                           WriteCase{2.5, "2.5"}, WriteCase{-0.125, "-0.125"}));

TEST(NumberText, LargestDoubleIsWrittenAsItsDigits) {
    const std::string text = NumberText::Write(std::numeric_limits<double>::max());
    EXPECT_EQ(text.size(), 309U);
    EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(NumberText::Read(text), std::numeric_limits<double>::max());
}

TEST(NumberText, WritesSixteenBitValues) {
    EXPECT_EQ(NumberText::Write(std::int16_t{0}), "0");
    EXPECT_EQ(NumberText::Write(std::int16_t{500}), "500");
    EXPECT_EQ(NumberText::Write(std::int16_t{-32768}), "-32768");
    EXPECT_EQ(NumberText::Write(std::int16_t{32767}), "32767");
}

TEST(NumberText, WrittenValuesReadBackExactly) {
    for (double value : {0.0, 1.0, -1.0, 75.0, 123456789.0, -999999999999999.0, 1e18}) {
        EXPECT_EQ(NumberText::Read(NumberText::Write(value)), value) << value;
    }
}

}  // namespace
}  // namespace torvella
