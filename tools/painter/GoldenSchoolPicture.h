#pragma once

#include "Picture.h"

namespace torvella::painter {

// A dense school of small golden fish filling the water.
class GoldenSchoolPicture : public Picture {
  public:
    GoldenSchoolPicture();

  protected:
    void paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
