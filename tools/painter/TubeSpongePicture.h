// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painter/Artwork.h"

namespace torvella::painter {

// Pink tube sponges standing on the reef with two dark fish passing above.
class TubeSpongePicture : public Artwork {
  public:
    TubeSpongePicture();

  protected:
    void Paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
