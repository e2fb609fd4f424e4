#pragma once

#include "Picture.h"

namespace torvella::painter {

// A brown and white spiral shell lit on black.
class SpiralShellPicture : public Picture {
  public:
    SpiralShellPicture();

  protected:
    void paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
