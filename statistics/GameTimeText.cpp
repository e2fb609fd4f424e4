// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics/GameTimeText.h"

#include <algorithm>

namespace torvella {
namespace {

// Zero-pads to at least two digits, so 7 becomes "07". A value of 100 or more keeps all of its
// digits.
QString TwoDigits(std::int64_t value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString GameTimeText::Axis(std::int64_t ms) {
    // A negative time is written as 0:00. Milliseconds are cut down to whole seconds, so 59999 ms
    // gives 0:59.
    const std::int64_t seconds = std::max<std::int64_t>(ms, 0) / 1000;
    if (ms < kHourMs) {
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(TwoDigits(seconds % 60));
    }
    // From an hour on, this gives the hours and the minutes within the hour: 3725000 ms is 3725 s,
    // written 1:02. Hours do not wrap at a day, so 25 hours is 25:00.
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(TwoDigits(seconds / 60 % 60));
}

QString GameTimeText::Exact(std::int64_t ms) {
    const std::int64_t seconds = std::max<std::int64_t>(ms, 0) / 1000;
    if (ms < kHourMs) {
        // Below an hour the exact form is the axis form, m:ss.
        return Axis(ms);
    }
    // For example, 3725000 ms is 3725 s, written 1:02:05.
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(TwoDigits(seconds / 60 % 60), TwoDigits(seconds % 60));
}

}  // namespace torvella
