/*
 * Connects a form's timer to the runtime's clock: enabling arms the clock with this timer, and
 * disabling or destruction disarms it. Each tick arrives as Fire, which passes the callback to the
 * runtime's dispatcher.
 */
#include "Timer.h"

#include <utility>

#include "Clock.h"
#include "Form.h"
#include "Runtime.h"

namespace torvella::forms {

Timer::Timer(Form& owner, int intervalMs, bool enabled, std::function<void()> onTimer)
    : owner_(owner), intervalMs_(intervalMs), enabled_(enabled), onTimer_(std::move(onTimer)) {
    if (enabled_) {
        Arm();
    }
}

Timer::~Timer() {
    owner_.GetRuntime().GetClock().Disarm(*this);
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled_) {
        Arm();
    } else {
        owner_.GetRuntime().GetClock().Disarm(*this);
    }
}

void Timer::Fire() {
    owner_.GetRuntime().Dispatch(onTimer_);
}

void Timer::Arm() {
    // An interval of zero or less is never armed, so such a timer stays silent even while enabled.
    if (intervalMs_ > 0) {
        owner_.GetRuntime().GetClock().Arm(*this);
    }
}

}  // namespace torvella::forms
