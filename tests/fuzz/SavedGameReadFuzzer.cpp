// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/SavedGameChecks.h"

// Any bytes as the saved game file, which a crash, a full disk or a hand may have left so.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    torvella::SavedGameChecks::CheckRead(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
