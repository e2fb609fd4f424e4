// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <vector>

#include "session/Command.h"

namespace torvella {

// The keys of the game and what each does, as Help > Keys shows them and the README's
// table of keys lists them, word for word: first the keys of the screens' controls, then
// those of the commands.
class KeyTable {
    Q_DECLARE_TR_FUNCTIONS(KeyTable)

  public:
    struct Row {
        // In Qt's portable form, English, as the README lists them.
        QString keys;
        const char* what;
        // The keys that what names as %1, %2...
        QList<QKeySequence> named;
    };

    static std::vector<Row> Rows(const std::vector<Command>& commands);

    // The row's keys as Qt names them in the player's language, from its own translations,
    // as the menus show their shortcuts: Strg+Q in German.
    static QString Keys(const Row& row);
    // What the row's keys do, in the player's language, the keys it names in the words of
    // Keys: Retour and Échap in French, as the key column shows them.
    static QString What(const Row& row);

    // The table as rich text for a message box.
    static QString Html(const std::vector<Command>& commands);
};

}  // namespace torvella
