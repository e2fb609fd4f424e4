// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painter/Artwork.h"

namespace torvella::painter {

// Two black-and-white bannerfish above pink tube sponges.
class BannerfishPicture : public Artwork {
  public:
    BannerfishPicture();

  protected:
    void Paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
