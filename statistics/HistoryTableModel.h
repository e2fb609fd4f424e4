// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <QModelIndexList>
#include <vector>

#include "rules/EconomyHistory.h"

namespace torvella {

// The history's points as a table: a row per point, the game time then the eight figures
// as the game writes them, headed by column (the series) and by row (the time) so that a
// screen reader names every cell. It shows the points as they were at the last Refresh,
// whatever the history did since: a view never reads a row that was not announced.
class HistoryTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    static constexpr int kTimeColumn = 0;
    static constexpr int kColumns = 1 + static_cast<int>(EconomyHistory::kSeries);

    explicit HistoryTableModel(const EconomyHistory& history, QObject* parent = nullptr);

    // Takes up the history: points recorded since are added as rows, so that the reader
    // keeps their place; a history merged or replaced is shown afresh.
    void Refresh();
    // The cells' texts, a line per row and a tab between cells, as spreadsheets paste them.
    QString CopyText(const QModelIndexList& cells) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    QString Text(int row, int column) const;

    const EconomyHistory& history_;
    std::vector<EconomyHistory::Point> shown_;
};

}  // namespace torvella
