// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include "forms/Colour.h"
#include "tests/CaseName.h"

namespace torvella::forms {
namespace {

// One row: a colour code as the program stores it, and the QColor it must turn into.
struct Conversion {
    const char* what;
    // The low byte is red, then green, then blue. For example, 0x00806040 reads as red 0x40 = 64,
    // green 0x60 = 96 and blue 0x80 = 128.
    QRgb code;
    QColor colour;
};

class ColourTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(ColourTest, ReadsBlueGreenRedOrder) {
    EXPECT_EQ(Colour::ToQColor(GetParam().code), GetParam().colour) << std::hex << GetParam().code;
}

// qRgb sets the top byte to 0xFF. The last row expects such a code to be read in plain RGB order
// rather than the reversed one.
INSTANTIATE_TEST_SUITE_P(
    Codes, ColourTest,
    ::testing::Values(Conversion{"red", 0x000000FF, QColor(255, 0, 0)},
                      Conversion{"green", 0x0000FF00, QColor(0, 255, 0)},
                      Conversion{"blue", 0x00FF0000, QColor(0, 0, 255)},
                      Conversion{"three different bytes", 0x00806040, QColor(64, 96, 128)},
                      Conversion{"white", 0x00FFFFFF, QColor(255, 255, 255)},
                      Conversion{"a colour given as RGB", qRgb(64, 96, 128), QColor(64, 96, 128)}),
    tests::CaseName());

// The system highlight-text code must follow whatever the platform palette holds, not a fixed
// colour.
TEST(ColourSystemTest, HighlightTextIsThePalettes) {
    EXPECT_EQ(Colour::ToQColor(Colour::kHighlightText),
              QGuiApplication::palette().color(QPalette::HighlightedText));
}

}  // namespace
}  // namespace torvella::forms
