#pragma once

#include "Picture.h"

namespace torvella::painter {

// Pink tube sponges standing on the reef with two dark fish passing above.
class TubeSpongePicture : public Picture {
  public:
    TubeSpongePicture();

  protected:
    void paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
