// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <string>
#include <utility>
#include <vector>

#include "desktop/GameLanguage.h"
#include "monkey/PlayedGame.h"
#include "session/KeyTable.h"

namespace torvella {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// The rows of the table under the README's "## Keys", its heading and rule left out.
Rows ReadmeKeyRows() {
    QFile readme(QStringLiteral(TORVELLA_README));
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream text(&readme);
    Rows rows;
    bool inKeys = false;
    while (!text.atEnd()) {
        const QString line = text.readLine();
        if (line.startsWith(QLatin1String("## "))) {
            inKeys = line == QLatin1String("## Keys");
            continue;
        }
        if (!inKeys || !line.startsWith(u'|')) {
            continue;
        }
        const QStringList cells = line.split(u'|');
        if (cells.size() != 4 || cells[1].trimmed() == QLatin1String("key") ||
            cells[1].startsWith(QLatin1String("---"))) {
            continue;
        }
        rows.emplace_back(cells[1].trimmed().toStdString(), cells[2].trimmed().toStdString());
    }
    return rows;
}

std::vector<KeyTable::Row> GameRows() {
    PlayedGame played;
    return KeyTable::Rows(played.game.Commands().Rows());
}

TEST(KeyTableTest, HelpShowsTheReadmesTableOfKeysWordForWord) {
    Rows table;
    for (const KeyTable::Row& row : GameRows()) {
        table.emplace_back(row.keys.toStdString(), KeyTable::What(row).toStdString());
    }
    EXPECT_EQ(ReadmeKeyRows(), table);
}

// Qt reads the keys of every row and, in English, names them as they are written: a key it
// misread would show under another name, or none, and in no language as the menus show it.
TEST(KeyTableTest, QtNamesEveryRowsKeysAsWrittenInEnglish) {
    for (const KeyTable::Row& row : GameRows()) {
        EXPECT_EQ(KeyTable::Keys(row), row.keys);
    }
}

// A row's words name its keys as the key column beside them does, in Qt's words of the
// language: Retour and Échap in French where Qt's translations have them, never the English
// Return and Esc of the words' source.
TEST(KeyTableTest, EachLanguageNamesTheKeysOfARowsWordsAsItsKeyColumnDoes) {
    for (const QString& code : GameLanguage::Codes()) {
        SCOPED_TRACE(code.toStdString());
        GameLanguage language(code);
        language.Install();
        for (const KeyTable::Row& row : GameRows()) {
            const QString what = KeyTable::What(row);
            EXPECT_FALSE(what.contains(QLatin1String("%1"))) << what.toStdString();
            for (const QKeySequence& key : row.named) {
                EXPECT_TRUE(what.contains(key.toString(QKeySequence::NativeText)))
                    << what.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace torvella
