#pragma once

#include "Picture.h"

namespace torvella::painter {

// Green branching sea weed rising out of dark water.
class SeaWeedPicture : public Picture {
  public:
    SeaWeedPicture();

  protected:
    void paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
