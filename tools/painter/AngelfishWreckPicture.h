#pragma once

#include "Picture.h"

namespace torvella::painter {

// A coral-covered wreck with a large dark angelfish in front of it.
class AngelfishWreckPicture : public Picture {
  public:
    AngelfishWreckPicture();

  protected:
    void paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
