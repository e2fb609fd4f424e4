// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace torvella {

// The windows name four font families (GameFonts) that Linux does not have; Qt is told
// which installed families stand in for them.
class FontStandIns {
  public:
    static void Install();
};

}  // namespace torvella
