// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace torvella {

// The windows name four font families (GameFonts) that Linux does not have; Qt is told
// which installed families stand in for them.
class FontStandIns {
  public:
    static void Install();
    // The Debian packages that hold the stand-ins, to name when no font draws the game.
    static QStringList Packages();
};

}  // namespace torvella
