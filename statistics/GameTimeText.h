// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

namespace torvella {

// The game's time since NEW GAME, in milliseconds, as the statistics write it.
class GameTimeText {
  public:
    static constexpr std::int64_t kHourMs = 3600000;

    // For the time axis, where room is short: m:ss below an hour, h:mm from then on.
    static QString Axis(std::int64_t ms);
    // For the table and the records: m:ss below an hour, h:mm:ss from then on.
    static QString Exact(std::int64_t ms);
};

}  // namespace torvella
