// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/EventDispatcher.h"

namespace torvella::forms {

EventDispatcher::~EventDispatcher() = default;

}  // namespace torvella::forms
