#pragma once

#include "Picture.h"

namespace torvella::painter {

// An orange clown fish among purple-tipped anemone tentacles.
class ClownfishPicture : public Picture {
  public:
    ClownfishPicture();

  protected:
    void paint(QPainter& painter, Random& random) const override;
};

}  // namespace torvella::painter
