// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstddef>

namespace torvella {

// A figure where room is short (the chart's axis and the values under the pointer): the
// game's digits when they fit, else a mantissa and a power of ten, 1.5e300, for the figures
// reach 1e308 and 309 digits fit nowhere.
class FigureText {
  public:
    // At most `most` characters unless even the shortest power-of-ten form is longer;
    // `significant` digits in that form.
    static QString Fit(double value, std::size_t most, int significant);
};

}  // namespace torvella
