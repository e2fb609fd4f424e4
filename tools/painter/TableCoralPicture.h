#pragma once

#include "Picture.h"

namespace torvella::painter {

// A broad white table coral spreading over the reef.
class TableCoralPicture : public Picture {
  public:
    TableCoralPicture();

  protected:
    void paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
