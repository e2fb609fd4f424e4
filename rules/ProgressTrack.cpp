// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/ProgressTrack.h"

#include "rules/Checked.h"

namespace torvella {

void ProgressTrack::Show() {
    Shape1Visible = true;
    SCurrentVisible = true;
}

void ProgressTrack::Grow(float growth) {
    // The fill is added in float and must stay finite.
    SCurrentWidth = Checked::Finite(SCurrentWidth + growth);
}

void ProgressTrack::Reset() {
    Shape1Visible = false;
    SCurrentVisible = false;
    // Putting the width back to the start width means the next Show starts the fill at 15.
    SCurrentWidth = kStartWidth;
}

}  // namespace torvella
