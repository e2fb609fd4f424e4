// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "tests/windows/GameFixture.h"
#include "windows/GameLanguage.h"

namespace torvella {

// A test in the language of its parameter, a code of GameLanguage::Codes(): its translations
// are the application's from before the game makes its first window until the test ends.
class InLanguage : public ::testing::TestWithParam<QString> {
  public:
    // "pt_BR" names a case "PtBR".
    static std::string CaseName(const ::testing::TestParamInfo<QString>& info) {
        QString name = info.param;
        name.remove(QLatin1Char('_'));
        name[0] = name[0].toUpper();
        return name.toStdString();
    }

  protected:
    InLanguage() : language_(GetParam()) { language_.Install(); }

    const GameLanguage& Language() const { return language_; }

  private:
    GameLanguage language_;
};

// The game played in the language of the parameter.
using LanguageGameFixture = GameFixtureOn<InLanguage>;

}  // namespace torvella
