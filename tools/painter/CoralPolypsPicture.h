// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painter/Artwork.h"

namespace torvella::painter {

// Orange coral polyps open on a red sponge, seen up close.
class CoralPolypsPicture : public Artwork {
  public:
    CoralPolypsPicture();

  protected:
    void Paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
