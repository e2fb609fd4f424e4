// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace torvella {

// Marks a text of the rules that the player reads, so that the translation tools find it
// under the context the windows translate it in; the rules themselves keep the English text.
constexpr const char* ForTranslation(const char* /*context*/, const char* text) {
    return text;
}

}  // namespace torvella
