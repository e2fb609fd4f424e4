// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace torvella::tests {

// Names a parameterised case after the `what` of its table row, so that ctest lists
// "Prices/ShowCostTest.JudgesEveryPartAgainstItsStock/BarrackAtTheStart" rather than an
// index or a dump of the row's bytes, and the name stays the same from build to build.
// "a part equal to its stock" becomes "APartEqualToItsStock"; gtest refuses two rows of
// one table that would get the same name.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return Identifier(info.param.what);
    }

    static std::string Identifier(const std::string& what) {
        std::string name;
        bool wordStart = true;
        for (const char c : what) {
            const auto byte = static_cast<unsigned char>(c);
            if (std::isalnum(byte) == 0) {
                wordStart = true;
                continue;
            }
            name += wordStart ? static_cast<char>(std::toupper(byte)) : c;
            wordStart = false;
        }
        return name;
    }
};

}  // namespace torvella::tests
