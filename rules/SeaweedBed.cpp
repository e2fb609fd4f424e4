// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/SeaweedBed.h"

#include <algorithm>
#include <cmath>

namespace torvella {

std::vector<SeaweedBed::Stroke> SeaweedBed::Grow(double width, RandomSource& random) {
    // The width is rounded to the nearest whole twip, and strokes stand at x = 1, 11, 21 and so on
    // up to it, so a width of 25 gives three strokes.
    const auto limit = static_cast<std::int32_t>(std::lround(width));
    std::vector<Stroke> strokes;
    std::int32_t height = kStartHeight;
    for (std::int32_t x = 1; x <= limit; x += kSpacing) {
        strokes.push_back({x, height});
        const bool up = random.Rnd() < 0.5F;
        // Each stroke is stored before the step, so the first stroke is always kStartHeight. The
        // cap applies after the step: from 4950 a step up gives 5000, and from 5000 it stays at
        // 5000.
        height = std::min(height + (up ? kStep : -kStep), kCap);
    }
    return strokes;
}

}  // namespace torvella
