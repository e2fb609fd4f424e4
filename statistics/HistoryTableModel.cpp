// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics/HistoryTableModel.h"

#include <algorithm>

#include "rules/NumberText.h"
#include "statistics/GameTimeText.h"
#include "statistics/SeriesWords.h"

namespace torvella {

HistoryTableModel::HistoryTableModel(const EconomyHistory& history, QObject* parent)
    : QAbstractTableModel(parent), history_(history), shown_(history.Points()) {}

void HistoryTableModel::Refresh() {
    const std::vector<EconomyHistory::Point>& points = history_.Points();
    // If nothing changed, no signal is sent and the view keeps its selection and scroll.
    if (points == shown_) {
        return;
    }
    // The history has grown only if the rows shown are an unchanged prefix of its points. For
    // example, with 3 rows shown and 5 points whose first 3 match, rows 3 and 4 are inserted.
    // Fewer points, or any earlier point that differs, leads to a full reset.
    const bool grown =
        points.size() > shown_.size() && std::equal(shown_.begin(), shown_.end(), points.begin());
    if (!grown) {
        beginResetModel();
        shown_ = points;
        endResetModel();
        return;
    }
    // Qt requires the insert to be announced before shown_ changes and closed after. The rows
    // announced are exactly shown_.size() through points.size() - 1.
    beginInsertRows({}, static_cast<int>(shown_.size()), static_cast<int>(points.size()) - 1);
    shown_.insert(shown_.end(), points.begin() + static_cast<std::ptrdiff_t>(shown_.size()),
                  points.end());
    endInsertRows();
}

QString HistoryTableModel::CopyText(const QModelIndexList& cells) const {
    QModelIndexList sorted = cells;
    // A view hands over its selection in no set order. Sorting by (row, column) puts the lines in
    // the table's order. For example, cells (1,2), (0,0), (0,1) give "A\tB\nC". Cells left out of
    // the selection leave no empty field.
    std::sort(sorted.begin(), sorted.end(), [](const QModelIndex& a, const QModelIndex& b) {
        return std::pair(a.row(), a.column()) < std::pair(b.row(), b.column());
    });
    QString text;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        if (i > 0) {
            text += sorted.at(i).row() == sorted.at(i - 1).row() ? QLatin1Char('\t')
                                                                 : QLatin1Char('\n');
        }
        text += Text(sorted.at(i).row(), sorted.at(i).column());
    }
    return text;
}

int HistoryTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: no cell has child rows.
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int HistoryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant HistoryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // The tooltip repeats the cell's text. Every cell is right-aligned, so the figures line up by
    // their last digit.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        return Text(index.row(), index.column());
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    }
    return {};
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Each row header names its row by that row's time text. A section past the last row gets
        // no header.
        return section < rowCount() ? Text(section, kTimeColumn) : QVariant();
    }
    if (section == kTimeColumn) {
        return SeriesWords::GameTime();
    }
    // Column 0 is the game time, and column n is series n - 1.
    return SeriesWords::Name(static_cast<std::size_t>(section - 1));
}

QString HistoryTableModel::Text(int row, int column) const {
    // at() throws on a row or series out of range, rather than reading past shown_.
    const EconomyHistory::Point& point = shown_.at(static_cast<std::size_t>(row));
    if (column == kTimeColumn) {
        return GameTimeText::Exact(point.at);
    }
    // Column n shows the first member of series n - 1, written in the game's digits.
    return QString::fromStdString(
        NumberText::Write(point.series.at(static_cast<std::size_t>(column - 1)).first));
}

}  // namespace torvella
