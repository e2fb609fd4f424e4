// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "rules/NumberText.h"
#include "tests/CaseName.h"

namespace torvella {
namespace {

// A text and the exact double Read must return for it; what names the generated test.
struct ReadCase {
    std::string what;
    std::string text;
    double value;
};

class NumberTextReadTest : public ::testing::TestWithParam<ReadCase> {};

// The text is streamed in quotes because case names cannot show blanks, tabs or line feeds.
TEST_P(NumberTextReadTest, ReadsTheNumberAtTheFront) {
    EXPECT_EQ(NumberText::Read(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Blanks, tabs and line feeds anywhere are skipped, so "1 000" reads 1000 and "- 5" reads -5.
// Reading stops at the first character that cannot continue the number, so "12-3" gives 12 and
// "1,5" gives 1. An e, E or D with no exponent digits after it is dropped, so "5e+" reads 5. A
// text with no digits reads 0. Overflow clamps to the largest double of the same sign, and
// underflow gives 0. 9007199254740993 is 2^53+1, which rounds to 2^53.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberTextReadTest,
    ::testing::Values(
        ReadCase{"plain digits", "150", 150}, ReadCase{"a minus sign", "-50", -50},
        ReadCase{"zero", "0", 0}, ReadCase{"an empty text", "", 0}, ReadCase{"a word", "EXIT", 0},
        ReadCase{"a lone minus", "-", 0}, ReadCase{"a lone minus between blanks", " - ", 0},
        ReadCase{"a plus sign", "+7", 7}, ReadCase{"leading blanks", "  42", 42},
        ReadCase{"blanks between digits", "1 000", 1000},
        ReadCase{"tabs and line feeds between digits", "1\t2\n3", 123},
        ReadCase{"a blank after the minus", "- 5", -5},
        ReadCase{"letters after the digits", "12abc", 12},
        ReadCase{"a second minus ends the number", "12-3", 12},
        ReadCase{"a decimal stop", "3.5", 3.5}, ReadCase{"a leading stop", ".5", 0.5},
        ReadCase{"a trailing stop", "7.", 7}, ReadCase{"a lone stop", ".", 0},
        ReadCase{"a comma ends the number", "1,5", 1}, ReadCase{"an exponent", "1e3", 1000},
        ReadCase{"a signed capital exponent", "1E+2x", 100}, ReadCase{"a D exponent", "2D-1", 0.2},
        ReadCase{"an exponent without digits", "5e", 5},
        ReadCase{"a signed exponent without digits", "5e+", 5},
        ReadCase{"an exponent followed by a letter", "5ex", 5},
        ReadCase{"too large", "1e400", std::numeric_limits<double>::max()},
        ReadCase{"too large and negative", "-1e400", -std::numeric_limits<double>::max()},
        ReadCase{"too small", "1e-400", 0}, ReadCase{"zero with a tiny exponent", "0.0000e-400", 0},
        // Exponents too long for a 64-bit integer, and ones that overflow it when the digits
        // before the point are added.
        ReadCase{"an exponent too long and negative", "1e-99999999999999999999", 0},
        ReadCase{"an exponent too long", "1e99999999999999999999",
                 std::numeric_limits<double>::max()},
        ReadCase{"the largest exponent with two digits", "99e9223372036854775807",
                 std::numeric_limits<double>::max()},
        ReadCase{"the smallest exponent after a fraction", "0.01e-9223372036854775808", 0},
        ReadCase{"more digits than a double holds", "9007199254740993", 9007199254740992.0}),
    tests::CaseName());

// Long digit runs must not fail. 300 nines round to 1e300, 400 nines clamp to the largest double,
// a 1 after 400 zeros past the point reads 0, and 400 leading zeros add nothing.
TEST(NumberTextTest, HundredsOfDigitsReadWithoutFailing) {
    EXPECT_EQ(NumberText::Read(std::string(300, '9')), 1e300);
    EXPECT_EQ(NumberText::Read(std::string(400, '9')), std::numeric_limits<double>::max());
    EXPECT_EQ(NumberText::Read("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(NumberText::Read(std::string(400, '0') + "17"), 17.0);
}

struct WriteCase {
    std::string what;
    double value;
    std::string text;
};

class NumberTextWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(NumberTextWriteTest, WritesPlainDigits) {
    EXPECT_EQ(NumberText::Write(GetParam().value), GetParam().text);
}

// Large values are written as full digits with no exponent, so 1e20 becomes a 1 followed by twenty
// zeros. Negative zero loses its sign, and a point appears only for a fraction. 123456789012345678
// is written 123456789012345680 because that is the nearest double.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextWriteTest,
    ::testing::Values(
        WriteCase{"a whole number", 150, "150"}, WriteCase{"a negative number", -50, "-50"},
        WriteCase{"zero", 0, "0"}, WriteCase{"negative zero", -0.0, "0"},
        WriteCase{"fifteen digits", 999999999999999, "999999999999999"},
        WriteCase{"ten to the fifteenth", 1e15, "1000000000000000"},
        WriteCase{"minus ten to the fifteenth", -1e15, "-1000000000000000"},
        WriteCase{"ten to the twentieth", 1e20, "100000000000000000000"},
        WriteCase{"minus ten to the twentieth", -1e20, "-100000000000000000000"},
        WriteCase{"more digits than a double holds", 123456789012345678.0, "123456789012345680"},
        WriteCase{"a half", 2.5, "2.5"}, WriteCase{"a negative fraction", -0.125, "-0.125"}),
    tests::CaseName());

// The largest double, about 1.8e308, has 309 integer digits. The test checks that all of them are
// written with no sign, point or exponent, and that Read returns the same value.
TEST(NumberTextTest, LargestDoubleIsWrittenAsItsDigits) {
    const std::string text = NumberText::Write(std::numeric_limits<double>::max());
    EXPECT_EQ(text.size(), 309U);
    EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(NumberText::Read(text), std::numeric_limits<double>::max());
}

// The sixteen-bit overload must handle both ends of its range, including -32768, whose negation
// does not fit in sixteen bits.
TEST(NumberTextTest, WritesSixteenBitValues) {
    EXPECT_EQ(NumberText::Write(std::int16_t{0}), "0");
    EXPECT_EQ(NumberText::Write(std::int16_t{500}), "500");
    EXPECT_EQ(NumberText::Write(std::int16_t{-32768}), "-32768");
    EXPECT_EQ(NumberText::Write(std::int16_t{32767}), "32767");
}

// Whole values up to 1e18 must round-trip, so the digits Write emits must read back as exactly the
// same double.
TEST(NumberTextTest, WrittenValuesReadBackExactly) {
    for (double value : {0.0, 1.0, -1.0, 75.0, 123456789.0, -999999999999999.0, 1e18}) {
        EXPECT_EQ(NumberText::Read(NumberText::Write(value)), value) << value;
    }
}

}  // namespace
}  // namespace torvella
