// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/KeyMatch.h"

#include <QKeyEvent>
#include <algorithm>

namespace torvella::forms {

bool KeyMatch::Any(const QList<QKeySequence>& keys, const QKeyEvent& event) {
    // Shift is left out, so it is judged apart below.
    constexpr Qt::KeyboardModifiers kExact =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const Qt::KeyboardModifiers pressed = event.modifiers();
    return std::any_of(keys.begin(), keys.end(), [&](const QKeySequence& sequence) {
        // An empty sequence never matches.
        if (sequence.isEmpty()) {
            return false;
        }
        // Only the first key of each sequence is compared.
        const QKeyCombination key = sequence[0];
        const Qt::KeyboardModifiers named = key.keyboardModifiers();
        // Shift fails only when the key names it and it is not pressed: "+" still matches when
        // Shift is held. The keypad modifier is in neither test, so it is ignored.
        const bool shiftKept = !(named & Qt::ShiftModifier) || (pressed & Qt::ShiftModifier);
        return key.key() == event.key() && (pressed & kExact) == (named & kExact) && shiftKept;
    });
}

}  // namespace torvella::forms
