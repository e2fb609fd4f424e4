// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstddef>

namespace torvella {

// The names of the history's series (EconomyHistory::kSeries), as the table, the chart and
// the exported file head them.
class SeriesWords {
    Q_DECLARE_TR_FUNCTIONS(SeriesWords)

  public:
    // "SEA WEED stock", "CORAL income".
    static QString Name(std::size_t series);
    static QString GameTime();
};

}  // namespace torvella
