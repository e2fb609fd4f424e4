// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>

#include "rules/EconomyHistory.h"

namespace torvella {

// The history's points as comma-separated values (RFC 4180, UTF-8): a header row, then a
// row per point with the game time in milliseconds and the eight figures in the game's
// digits, every line ended by CR LF.
class HistoryCsv {
    Q_DECLARE_TR_FUNCTIONS(HistoryCsv)

  public:
    static QByteArray Text(const EconomyHistory& history);
    // Writes the file whole or leaves what was there; the reason when it could not.
    static std::optional<QString> Save(const EconomyHistory& history, const QString& path);

  private:
    // Quoted, its quotes doubled, when it holds a comma, a quote or a line break.
    static QByteArray Field(const QString& text);
};

}  // namespace torvella
