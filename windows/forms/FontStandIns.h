#pragma once

namespace torvella::forms {

// The game names four font families that Linux does not have; Qt is told which installed
// families stand in for them.
class FontStandIns {
  public:
    static void Install();
};

}  // namespace torvella::forms
