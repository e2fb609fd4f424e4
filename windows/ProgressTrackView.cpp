// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/ProgressTrackView.h"

namespace torvella {

void ProgressTrackView::Bind(const ProgressTrack& progress, forms::Shape& Shape1,
                             forms::Shape& SCurrent) {
    Shape1.SetVisible(progress.Shape1Visible);
    SCurrent.SetVisible(progress.SCurrentVisible);
    SCurrent.SetWidth(progress.SCurrentWidth);
}

}  // namespace torvella
