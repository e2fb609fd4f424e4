// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Clock.h"

namespace torvella::forms {

Clock::~Clock() = default;

}  // namespace torvella::forms
