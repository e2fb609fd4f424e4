// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painter/Artwork.h"
#include "painter/FishLook.h"

namespace torvella::painter {

// An orange clown fish among purple-tipped anemone tentacles.
class ClownfishPicture : public Artwork {
  public:
    ClownfishPicture();

    // The clown fish itself, shared with the application icon so both show the same fish.
    static FishLook Look();

  protected:
    void Paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
