// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Shape.h"
#include "rules/ProgressTrack.h"

namespace torvella {

// Shows a job's progress track on the two shapes of its window that bear the track's names:
// the track Shape1 and the fill SCurrent.
class ProgressTrackView {
  public:
    static void Bind(const ProgressTrack& progress, forms::Shape& Shape1, forms::Shape& SCurrent);
};

}  // namespace torvella
