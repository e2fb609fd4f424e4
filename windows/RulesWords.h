// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstddef>
#include <string>

namespace torvella {

// The rules keep their words in English, as the saved game and the rules' own logic know
// them; the windows show them in the player's language. Each text is found under the context
// the rules marked it with.
class RulesWords {
  public:
    // SEA WEED, GLASS FISH, CORAL, SEASHELL, by resource index.
    static QString ResourceName(std::size_t resource);
    // A building's name as the construction list and its notices show it.
    static QString BuildingName(const std::string& name);
    // A building's name, a line break and its description.
    static QString BuildingInfo(const std::string& info);
    // A resource's name, a line break and what it is used for.
    static QString ResourceInfo(const std::string& info);
    // The words of a message box the rules open.
    static QString Message(const std::string& text);
};

}  // namespace torvella
