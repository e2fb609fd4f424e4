// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "desktop/GameLanguage.h"
#include "tests/CaseName.h"
#include "tests/windows/GameFixture.h"

namespace torvella {

// A test in the language of its parameter, a code of GameLanguage::Codes(): its translations
// are the application's from before the game makes its first window until the test ends.
class InLanguage : public ::testing::TestWithParam<QString> {
  public:
    // "pt_BR" names a case "PtBR".
    static std::string CaseName(const ::testing::TestParamInfo<QString>& info) {
        return tests::CaseName::Identifier(info.param.toStdString());
    }

  protected:
    InLanguage() : language_(GetParam()) { language_.Install(); }

  private:
    GameLanguage language_;
};

// The game played in the language of the parameter.
using LanguageGameFixture = GameFixtureOn<InLanguage>;

// Every interface that assistive technology reaches under the stage, depth first.
inline std::vector<QAccessibleInterface*> AccessibleFaces(forms::Stage& stage) {
    std::vector<QAccessibleInterface*> faces{QAccessible::queryAccessibleInterface(&stage)};
    for (std::size_t next = 0; next < faces.size(); ++next) {
        for (int index = 0; index < faces[next]->childCount(); ++index) {
            faces.push_back(faces[next]->child(index));
        }
    }
    faces.erase(faces.begin());
    return faces;
}

}  // namespace torvella
