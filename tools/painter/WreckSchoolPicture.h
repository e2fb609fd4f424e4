#pragma once

#include "Picture.h"

namespace torvella::painter {

// A coral-encrusted wreck structure with a school of small fish.
class WreckSchoolPicture : public Picture {
  public:
    WreckSchoolPicture();

  protected:
    void paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
