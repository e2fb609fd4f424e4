#pragma once

#include "Picture.h"

namespace torvella::painter {

// A red coral wall beside a dense school of small silver fish.
class RedWallPicture : public Picture {
  public:
    RedWallPicture();

  protected:
    void paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
