// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>

#include "forms/Form.h"
#include "forms/Runtime.h"

namespace torvella::bench {

// Plays the game as the mouse does: a press and a release on a window's stage, which
// route the click to the control beneath as any player's click.
class GamePlayer {
  public:
    explicit GamePlayer(forms::Runtime& runtime) : runtime_(runtime) {}

    template <class T>
    T& Window(const char* name) {
        return runtime_.Forms().Get<T>(name);
    }

    static void Click(const forms::Control& control);
    // A point in the form's twips.
    static void Click(forms::Form& form, QPointF twips);

  private:
    forms::Runtime& runtime_;
};

}  // namespace torvella::bench
