// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics/HistoryCsv.h"

#include <QSaveFile>

#include "rules/NumberText.h"
#include "statistics/SeriesWords.h"

namespace torvella {
namespace {

// Every row ends with CR LF, the last row included.
const QByteArray kCsvLineEnd = QByteArrayLiteral("\r\n");

}  // namespace

QByteArray HistoryCsv::Text(const EconomyHistory& history) {
    // The header's words go through Field as well, because a translation could hold a comma or a
    // quote.
    QByteArray text = Field(tr("game time (ms)"));
    for (std::size_t series = 0; series < EconomyHistory::kSeries; ++series) {
        // Each header uses the same series name that the table's and the chart's headings use.
        text += ',' + Field(SeriesWords::Name(series));
    }
    text += kCsvLineEnd;
    for (const EconomyHistory::Point& point : history.Points()) {
        text += QByteArray::number(static_cast<qlonglong>(point.at));
        for (const EconomyHistory::Span& span : point.series) {
            // Each row gets one figure per entry of point.series, taking the span's first member.
            // The figure is written by NumberText, as the table writes it, so it never needs
            // quoting.
            text += ',' + QByteArray::fromStdString(NumberText::Write(span.first));
        }
        text += kCsvLineEnd;
    }
    return text;
}

std::optional<QString> HistoryCsv::Save(const EconomyHistory& history, const QString& path) {
    QSaveFile file(path);
    const QByteArray text = Text(history);
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed open,
    // a short write or a failed commit returns the error text and leaves the old file as it was.
    // The text is built before the file is opened.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

// For example, a"b,c holds a comma, so its quote is doubled and the whole is wrapped: "a""b,c".
QByteArray HistoryCsv::Field(const QString& text) {
    QByteArray field = text.toUtf8();
    if (field.contains(',') || field.contains('"') || field.contains('\r') ||
        field.contains('\n')) {
        field.replace('"', QByteArrayLiteral("\"\""));
        return '"' + field + '"';
    }
    return field;
}

}  // namespace torvella
