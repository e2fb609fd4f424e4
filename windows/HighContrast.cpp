// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/HighContrast.h"

#include "rules/Module1.h"
#include "windows/GameColours.h"

namespace torvella {
namespace {
constexpr int kTwiceTheRing = 2 * forms::Appearance::kRingWidth;
// The paused game still shows through, but no text of it competes with the caption.
constexpr int kDarkVeil = 210;
}  // namespace

// The system's colours are the desktop theme's, which may be dark on the dark blue: the game
// sets its own. The chosen line of a list is lavender, as NEW GAME is, with the dark blue on it.
forms::Appearance::Style HighContrast::Style() {
    return {.textColours = {{GameColours::kNavy, GameColours::kPaleBlue},
                            {GameColours::kBlue, GameColours::kSkyBlue},
                            {Module1::kShort, GameColours::kBrightRed},
                            {GameColours::kHighlightText, GameColours::kWhite}},
            .disabledText = GameColours::kSilver,
            .selection = GameColours::kLavender,
            .selectedText = GameColours::kDarkBlue,
            .textBacking = GameColours::kDarkBlue,
            .ringWidth = kTwiceTheRing,
            .veilAlpha = kDarkVeil};
}

}  // namespace torvella
