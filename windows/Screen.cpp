// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Screen.h"

#include "forms/Runtime.h"

namespace torvella {

void Screen::Form_Activate() {
    world_.ShowScreen(which_);
}

void Screen::SwitchTo(const char* screen) {
    Hide();
    GetRuntime().Forms().Get(screen).Show();
}

}  // namespace torvella
