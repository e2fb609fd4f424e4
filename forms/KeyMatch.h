// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QList>

class QKeyEvent;

namespace torvella::forms {

// Whether a key pressed is one of an application's keys, as the player means it: "+" is
// typed with Shift on many layouts and "-" comes from the keypad too, so Shift and the keypad
// count only where the key names them, while Ctrl, Alt and Meta must be exactly as named.
class KeyMatch {
  public:
    // keys: each a single key with its modifiers.
    static bool Any(const QList<QKeySequence>& keys, const QKeyEvent& event);
};

}  // namespace torvella::forms
