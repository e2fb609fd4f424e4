// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics/SeriesWords.h"

#include "rules/Ledger.h"
#include "windows/RulesWords.h"

namespace torvella {

QString SeriesWords::Name(std::size_t series) {
    // Series below kResources are stocks. The next kResources series are the incomes of the same
    // resources, in the same order. For example, with four resources, series 5 is resource 1's
    // income.
    const QString resource = RulesWords::ResourceName(series % Ledger::kResources);
    return series < Ledger::kResources ? tr("%1 stock").arg(resource)
                                       : tr("%1 income").arg(resource);
}

QString SeriesWords::GameTime() {
    return tr("Game time");
}

}  // namespace torvella
