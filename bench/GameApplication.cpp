// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/GameApplication.h"

#include "startup/FontStandIns.h"

namespace torvella::bench {

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationDisplayName(QStringLiteral("TORVELLA II"));
    FontStandIns::Install();
}

}  // namespace torvella::bench
