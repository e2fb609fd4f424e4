// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include "rules/EconomyHistory.h"
#include "rules/PlayerRecords.h"

class QComboBox;
class QPushButton;
class QTableView;

namespace torvella {

class EconomyChart;
class HistoryTableModel;
class RecordsTable;

// The statistics: the economy over the game's time as a chart and a table, the export to a
// CSV file, and the records. A window of its own beside the game, which goes on meanwhile;
// Esc closes it.
// A dialog to assistive technology, which reads it as a window of its own, never modal.
class StatisticsWindow : public QDialog {
    Q_OBJECT

  public:
    StatisticsWindow(const EconomyHistory& history, const PlayerRecords& records,
                     QWidget* parent = nullptr);

    // Takes up the history and records as they stand. Free while the window is hidden: it
    // catches up when shown.
    void Refresh();

    EconomyChart& Chart() const { return *chart_; }
    QTableView& Table() const { return *table_; }
    HistoryTableModel& TableModel() const { return *model_; }
    RecordsTable& Records() const { return *records_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* MakeSwitches();
    void MakeTable();
    void CopySelection() const;
    void Export();
    void RefreshNow();

    const EconomyHistory& history_;
    QComboBox* series_;
    QComboBox* scale_;
    EconomyChart* chart_;
    HistoryTableModel* model_;
    QTableView* table_;
    RecordsTable* records_;
    QPushButton* export_;
    bool behind_ = false;
};

}  // namespace torvella
