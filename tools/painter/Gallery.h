// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <vector>

#include "painter/Artwork.h"

namespace torvella::painter {

// Every picture the game shows, in the order the contact sheet lays them out.
class Gallery {
  public:
    static std::vector<std::unique_ptr<Artwork>> Pictures();
};

}  // namespace torvella::painter
