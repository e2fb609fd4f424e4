#include "Clock.h"

namespace torvella::forms {

Clock::~Clock() = default;

}  // namespace torvella::forms
