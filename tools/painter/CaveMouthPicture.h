// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painter/Artwork.h"

namespace torvella::painter {

// Shafts of light falling through a cave mouth onto soft coral.
class CaveMouthPicture : public Artwork {
  public:
    CaveMouthPicture();

  protected:
    void Paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
