#pragma once

#include "Picture.h"

namespace torvella::painter {

// Large orange barrel sponges on the reef.
class BarrelSpongePicture : public Picture {
  public:
    BarrelSpongePicture();

  protected:
    void paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
