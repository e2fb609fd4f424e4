// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painter/Artwork.h"

namespace torvella::painter {

// A reef with a school of yellow-striped fish sweeping over it: the resource center, which the
// overview and the center's own screen show in boxes of different shapes.
class StripedSchoolPicture : public Artwork {
  public:
    explicit StripedSchoolPicture(const GameArt::Picture& picture);

  protected:
    void Paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
