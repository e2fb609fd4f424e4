// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painter/Artwork.h"

namespace torvella::painter {

// A coral-covered wreck with a large dark angelfish in front of it.
class AngelfishWreckPicture : public Artwork {
  public:
    AngelfishWreckPicture();

  protected:
    void Paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
