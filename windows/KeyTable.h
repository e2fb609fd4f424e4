// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>

namespace torvella {

// The keys of the game and what each does, as Help > Keys shows them and the README's
// table of keys lists them, word for word.
class KeyTable {
    Q_DECLARE_TR_FUNCTIONS(KeyTable)

  public:
    struct Row {
        const char* keys;
        const char* what;
    };
    static const std::array<Row, 10> kRows;

    // The table as rich text for a message box.
    static QString Html();
};

}  // namespace torvella
