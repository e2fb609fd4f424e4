#pragma once

#include "Picture.h"

namespace torvella::painter {

// A reef with a school of yellow-striped fish sweeping over it.
class StripedSchoolPicture : public Picture {
  public:
    StripedSchoolPicture();

  protected:
    void paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
