// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "random/Random.h"

class QImage;

namespace torvella::painter {

// A whisper of film grain over the finished picture, so gradients never band and nothing
// looks machine-flat.
class Grain {
  public:
    static void Apply(QImage& image, Random& random, int amplitude);
};

}  // namespace torvella::painter
