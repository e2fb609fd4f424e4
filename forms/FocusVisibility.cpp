// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/FocusVisibility.h"

namespace torvella::forms {

void FocusVisibility::SetVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    emit Changed();
}

}  // namespace torvella::forms
