#pragma once

#include "Picture.h"

namespace torvella::painter {

// Orange coral polyps open on a red sponge, seen up close.
class CoralPolypsPicture : public Picture {
  public:
    CoralPolypsPicture();

  protected:
    void paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
