#pragma once

#include <memory>
#include <vector>

#include "Picture.h"

namespace torvella::painter {

// Every picture the game shows, in the order the contact sheet lays them out.
class Gallery {
  public:
    static std::vector<std::unique_ptr<Picture>> pictures();
};

}  // namespace torvella::painter
