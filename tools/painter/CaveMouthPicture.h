#pragma once

#include "Picture.h"

namespace torvella::painter {

// Shafts of light falling through a cave mouth onto soft coral.
class CaveMouthPicture : public Picture {
  public:
    CaveMouthPicture();

  protected:
    void paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
