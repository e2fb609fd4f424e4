// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/ListBoxState.h"

#include "rules/Checked.h"
#include "rules/RuntimeError.h"

namespace torvella {

const ListBoxState::Line& ListBoxState::Selected() const {
    // The -1 that means no selection raises SubscriptOutOfRange; an index past the end is left to
    // Checked::Index.
    if (ListIndex < 0) {
        throw RuntimeError(RuntimeError::Code::SubscriptOutOfRange);
    }
    return Lines[Checked::Index(static_cast<std::size_t>(ListIndex), Lines.size())];
}

void ListBoxState::RemoveSelected() {
    // Called only for its check, so erase never runs with a bad index.
    Selected();
    Lines.erase(Lines.begin() + ListIndex);
    ListIndex = -1;
}

}  // namespace torvella
