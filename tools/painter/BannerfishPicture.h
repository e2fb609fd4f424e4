#pragma once

#include "Picture.h"

namespace torvella::painter {

// Two black-and-white bannerfish above pink tube sponges.
class BannerfishPicture : public Picture {
  public:
    BannerfishPicture();

  protected:
    void paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
