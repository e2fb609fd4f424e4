// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <optional>

#include "rules/NumberText.h"
#include "statistics/HistoryCsv.h"
#include "statistics/SeriesWords.h"
#include "tests/statistics/Histories.h"

namespace torvella {
namespace {

using Records = std::vector<QStringList>;

// A strict reader of RFC 4180: records end in CR LF, a field is quoted if it holds a comma,
// a quote or a line break, and a quote inside one is doubled. Nothing for any other text.
class StrictCsv {
  public:
    // Read walks the text once, gathering characters into the current field and closing fields and
    // records at separators, and returns nullopt on the first broken rule. For example,
    // "a,\"b,c\"\r\n" reads as one record {"a", "b,c"}, while empty text reads as no records at
    // all.
    static std::optional<Records> Read(const QString& text) {
        Records records;
        QStringList record;
        QString field;
        qsizetype i = 0;
        while (i < text.size()) {
            if (text.at(i) == '"') {
                // A quote may only open a field, so text such as ab"c is refused rather than taken
                // as a literal quote.
                if (!field.isEmpty()) {
                    return std::nullopt;
                }
                // ReadQuoted appends the unquoted content to field and gives the index just past
                // the closing quote.
                const auto closing = ReadQuoted(text, i + 1, field);
                if (!closing) {
                    return std::nullopt;
                }
                i = *closing;
                // After a closing quote only a comma, a CR (checked as CR LF on the next pass) or
                // the end of the text may follow, so "a"b fails.
                if (i < text.size() && text.at(i) != ',' && text.at(i) != '\r') {
                    return std::nullopt;
                }
                // The field is kept rather than pushed here, so the comma or CR LF branches below
                // close it just as they close an unquoted field.
                continue;
            }
            if (text.at(i) == ',') {
                record << field;
                field.clear();
                ++i;
            } else if (text.mid(i, 2) == "\r\n") {
                record << field;
                records.push_back(record);
                record.clear();
                field.clear();
                i += 2;
            } else if (text.at(i) == '\r' || text.at(i) == '\n') {
                return std::nullopt;
            } else {
                field += text.at(i++);
            }
        }
        // The text must end with CR LF; a last record without one leaves a field or record pending
        // and the whole read fails.
        if (!record.isEmpty() || !field.isEmpty()) {
            return std::nullopt;
        }
        return records;
    }

  private:
    // Past the closing quote, or nothing when there is none.
    static std::optional<qsizetype> ReadQuoted(const QString& text, qsizetype i, QString& field) {
        // Scanning starts just past the opening quote, and a doubled quote adds one quote and
        // skips both characters.
        for (; i < text.size(); ++i) {
            if (text.at(i) != '"') {
                field += text.at(i);
            } else if (text.mid(i, 2) == "\"\"") {
                field += '"';
                ++i;
            } else {
                // A single quote closes the field; the index after it is where the caller resumes.
                return i + 1;
            }
        }
        // The text ended while still inside quotes.
        return std::nullopt;
    }
};

// Resource names as a language might write them, with every character that needs quoting.
class AwkwardNames : public QTranslator {
  public:
    // Only the name SEA WEED in the Resources context is answered, with a comma, quotes and a CR
    // LF in it; the empty result for every other text leaves Qt to use the source text.
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (QByteArray(context) == "Resources" && QByteArray(source) == "SEA WEED") {
            return QStringLiteral("ALGUE, \"verte\"\r\nde mer");
        }
        return {};
    }
};

// Three flat points at 0, 30000 and 60000 ms carry extremes such as the largest double and 1e20,
// which must come back in exactly NumberText's digits.
TEST(HistoryCsvTest, ReadsBackAsTheFiguresInTheGamesDigits) {
    const tests::Figures figures{100, -250, 0.5, tests::kLargest, 25, 12345.678, 0, 1e20};
    const EconomyHistory history = tests::HistoryOf(tests::FlatPoints(3, figures));
    const auto records = StrictCsv::Read(QString::fromUtf8(HistoryCsv::Text(history)));
    ASSERT_TRUE(records);
    // One header record plus one record per point.
    ASSERT_EQ(records->size(), 4U);
    QStringList header{"game time (ms)"};
    for (std::size_t series = 0; series < EconomyHistory::kSeries; ++series) {
        header << SeriesWords::Name(series);
    }
    EXPECT_EQ(records->front(), header);
    for (std::size_t row = 1; row < records->size(); ++row) {
        const QStringList& record = records->at(row);
        ASSERT_EQ(record.size(), 9);
        EXPECT_EQ(record.at(0).toLongLong(), history.Points().at(row - 1).at);
        for (std::size_t series = 0; series < figures.size(); ++series) {
            const QString& field = record.at(static_cast<qsizetype>(series) + 1);
            // Each field must be NumberText's own text and must read back to the very same double.
            EXPECT_EQ(field.toStdString(), NumberText::Write(figures.at(series)));
            EXPECT_EQ(NumberText::Read(field.toStdString()), figures.at(series));
        }
    }
}

// The translator is installed only around the call to Text and removed before parsing, so no other
// test sees the awkward name.
TEST(HistoryCsvTest, QuotesANameThatHoldsACommaAQuoteOrALineBreak) {
    AwkwardNames names;
    QCoreApplication::installTranslator(&names);
    const QByteArray text = HistoryCsv::Text(tests::HistoryOf(tests::FlatPoints(1, {})));
    QCoreApplication::removeTranslator(&names);
    const auto records = StrictCsv::Read(QString::fromUtf8(text));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2U);
    EXPECT_EQ(records->front().size(), 9);
    // Columns 1 and 5 are the first resource's stock and income; its name, with " stock" or "
    // income" added, must survive the strict reader whole.
    EXPECT_EQ(records->front().at(1), "ALGUE, \"verte\"\r\nde mer stock");
    EXPECT_EQ(records->front().at(5), "ALGUE, \"verte\"\r\nde mer income");
}

TEST(HistoryCsvTest, AnEmptyHistoryIsTheHeaderAlone) {
    const auto records = StrictCsv::Read(QString::fromUtf8(HistoryCsv::Text(EconomyHistory())));
    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), 1U);
}

// Save gives nullopt on success, and then the file holds exactly the bytes of Text.
TEST(HistoryCsvTest, SavesTheWholeTextOrSaysWhyNot) {
    const EconomyHistory history = tests::HistoryOf(tests::FlatPoints(5, {1, 2, 3, 4}));
    const QTemporaryDir folder;
    const QString path = folder.filePath("torvella-statistics.csv");
    EXPECT_EQ(HistoryCsv::Save(history, path), std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), HistoryCsv::Text(history));

    // The missing subfolder is never created, so the save must fail with a message and leave no
    // file behind.
    const QString nowhere = folder.filePath("missing/torvella-statistics.csv");
    const auto failure = HistoryCsv::Save(history, nowhere);
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->isEmpty());
    EXPECT_FALSE(QFile::exists(nowhere));
}

}  // namespace
}  // namespace torvella
