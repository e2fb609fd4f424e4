// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics/StatisticsWindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include "statistics/EconomyChart.h"
#include "statistics/HistoryCsv.h"
#include "statistics/HistoryTableModel.h"
#include "statistics/RecordsTable.h"

namespace torvella {

// The Qt::Window flag gives the dialog a top-level window of its own. Every widget below is
// parented to this window and is deleted with it. records.Best() is kept by reference in
// RecordsTable, so the records must outlive the window.
StatisticsWindow::StatisticsWindow(const EconomyHistory& history, const PlayerRecords& records,
                                   QWidget* parent)
    : QDialog(parent, Qt::Window),
      history_(history),
      series_(new QComboBox(this)),
      scale_(new QComboBox(this)),
      chart_(new EconomyChart(history, this)),
      model_(new HistoryTableModel(history, this)),
      table_(new QTableView(this)),
      records_(new RecordsTable(history, records.Best(), this)),
      export_(new QPushButton(tr("&Export as CSV..."), this)) {
    // The desktop adds the game's name to the title.
    setWindowTitle(tr("Statistics"));
    // Assistive technology gets the title as the window's name.
    setAccessibleName(windowTitle());
    // Room for the table's nine columns beside the records, until the player sizes it.
    resize(960, 680);
    // The table's model, selection and copy action are set up before the table goes into the
    // splitter.
    MakeTable();
    export_->setAccessibleName(tr("Export as CSV"));
    export_->setAccessibleDescription(tr("Writes the table's figures to a CSV file."));
    connect(export_, &QPushButton::clicked, this, &StatisticsWindow::Export);

    // Below the chart, the table and the records share the width 2:1 when the window grows.
    auto* lower = new QSplitter(Qt::Horizontal, this);
    lower->addWidget(table_);
    lower->addWidget(records_);
    lower->setStretchFactor(0, 2);
    lower->setStretchFactor(1, 1);
    // The chart sits over the lower pane at 3:2. Making children non-collapsible stops a splitter
    // drag from squeezing either pane to nothing.
    auto* upright = new QSplitter(Qt::Vertical, this);
    upright->addWidget(chart_);
    upright->addWidget(lower);
    upright->setStretchFactor(0, 3);
    upright->setStretchFactor(1, 2);
    upright->setChildrenCollapsible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(export_);
    auto* layout = new QVBoxLayout(this);
    // The switches sit on top, the splitters take all the spare height through stretch 1, and the
    // export button sits at the bottom right.
    layout->addWidget(MakeSwitches());
    layout->addWidget(upright, 1);
    layout->addLayout(buttons);

    // The chart takes no keyboard focus. Tab goes from the two lists to the table, the records,
    // and then the export button.
    chart_->setFocusPolicy(Qt::NoFocus);
    setTabOrder(series_, scale_);
    setTabOrder(scale_, table_);
    setTabOrder(table_, records_);
    setTabOrder(records_, export_);
    // Esc closes the window wherever the focus is, but a list that is open takes it first.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Closing a QDialog this way hides it. Later calls to Refresh then only mark the window as
    // behind.
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void StatisticsWindow::Refresh() {
    // A hidden window does no work and only notes that it is behind. showEvent catches it up.
    if (!isVisible()) {
        behind_ = true;
        return;
    }
    RefreshNow();
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    // The base class handles the show first. The history is then read once for every Refresh
    // missed while hidden.
    QDialog::showEvent(event);
    if (behind_) {
        RefreshNow();
    }
}

QWidget* StatisticsWindow::MakeSwitches() {
    // List index 0 is Stocks and 1 is Incomes. Items are added before the connection, so the index
    // change from the first addItem never reaches the chart.
    series_->addItem(tr("Stocks"));
    series_->addItem(tr("Incomes"));
    series_->setAccessibleName(tr("Show"));
    connect(series_, &QComboBox::currentIndexChanged, this, [this](int index) {
        chart_->SetGroup(index == 0 ? EconomyChart::Group::Stocks : EconomyChart::Group::Incomes);
    });
    // List index 0 is Linear and 1 is Logarithmic, mapped to the chart's scale the same way.
    scale_->addItem(tr("Linear"));
    scale_->addItem(tr("Logarithmic"));
    scale_->setAccessibleName(tr("Scale"));
    connect(scale_, &QComboBox::currentIndexChanged, this, [this](int index) {
        chart_->SetScale(index == 0 ? ValueAxis::Scale::Linear : ValueAxis::Scale::Logarithmic);
    });

    auto* switches = new QWidget(this);
    auto* layout = new QHBoxLayout(switches);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto labelled = [switches, layout](const QString& words, QComboBox* box) {
        auto* label = new QLabel(words, switches);
        // The buddy makes the label's & mnemonic (Alt+S, Alt+C) move the focus to its list, and
        // ties the label to the list for screen readers.
        label->setBuddy(box);
        layout->addWidget(label);
        layout->addWidget(box);
    };
    labelled(tr("&Show:"), series_);
    labelled(tr("S&cale:"), scale_);
    layout->addStretch();
    return switches;
}

void StatisticsWindow::MakeTable() {
    table_->setModel(model_);
    table_->setAccessibleName(tr("Figures over the game's time"));
    // Extended selection lets the player pick several cells for Copy. The cells cannot be edited.
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row's time is the first column already; the rows' headers, hidden, still name
    // each cell's row for a screen reader.
    table_->verticalHeader()->hide();
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    // The action is bound to the platform's copy keys with a widget context, so it fires only
    // while the table has the focus.
    auto* copy = new QAction(tr("Copy"), table_);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &StatisticsWindow::CopySelection);
    table_->addAction(copy);
}

void StatisticsWindow::CopySelection() const {
    const QModelIndexList cells = table_->selectionModel()->selectedIndexes();
    // With nothing selected, the clipboard keeps what it held.
    if (!cells.isEmpty()) {
        QGuiApplication::clipboard()->setText(model_->CopyText(cells));
    }
}

void StatisticsWindow::Export() {
    // The dialog proposes a file named torvella-statistics.csv in the user's documents folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export the statistics"),
        QDir(folder).filePath(QStringLiteral("torvella-statistics.csv")), tr("CSV files (*.csv)"));
    // A cancelled dialog gives an empty path, and nothing is written.
    if (path.isEmpty()) {
        return;
    }
    // On failure, the message shows the path in the platform's separators and the reason QSaveFile
    // gave.
    if (const auto failure = HistoryCsv::Save(history_, path)) {
        QMessageBox::warning(this, tr("Export the statistics"),
                             tr("The statistics could not be written to %1:\n%2")
                                 .arg(QDir::toNativeSeparators(path), *failure));
    }
}

void StatisticsWindow::RefreshNow() {
    // The flag is cleared first. The table model, the chart and the records then each read the
    // history again.
    behind_ = false;
    model_->Refresh();
    chart_->Refresh();
    records_->Refresh();
}

}  // namespace torvella
