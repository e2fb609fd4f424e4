#include "Screen.h"

#include "Runtime.h"

namespace torvella {

void Screen::SwitchTo(const char* screen) {
    Hide();
    GetRuntime().Forms().Get(screen).Show();
}

}  // namespace torvella
