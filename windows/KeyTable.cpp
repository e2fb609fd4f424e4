// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/KeyTable.h"

namespace torvella {

// The declared count of 10 must match these rows; the texts are UTF-8 and stay in step, word for
// word, with the README's table of keys.
const std::array<KeyTable::Row, 10> KeyTable::kRows = {{
    {"Tab, Shift+Tab",
     "moves the yellow focus ring through the controls that act on a click, on the screen and "
     "on the bar, EXIT included; the four stock figures, which end the game, are left to the "
     "mouse"},
    {"Return, Space",
     "acts as a click on the control in the ring; the ring on the clown fish shows its price, "
     "as the pointer does"},
    {"Up, Down, Home, End",
     "select a line of the construction list, which has the focus whenever the construction "
     "center shows"},
    {"P, Pause", "pauses the game, and resumes it"},
    {"+, -", "a faster or a slower game: x1, x2, x4"},
    {"Ctrl+Q", "EXIT"},
    {"F10",
     "opens the Game menu; the arrows, Return and Esc go through the menus, and Alt+G, "
     "Alt+S, Alt+H open the Game, Settings and Help menus of the menu bar"},
    {"Ctrl+M", "hides the menu bar, and shows it again"},
    {"F11, Alt+Enter", "full screen, and back"},
    {"Esc", "leaves full screen"},
}};

// Each row becomes one table row, keys in bold on the left; both cells are escaped, so a row such
// as Ctrl+Q / EXIT gives <tr><td><b>Ctrl+Q</b></td><td>EXIT</td></tr>.
QString KeyTable::Html() {
    QString html = QStringLiteral("<table cellspacing=\"4\">");
    for (const Row& row : kRows) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(QString::fromUtf8(row.keys).toHtmlEscaped(),
                         QString::fromUtf8(row.what).toHtmlEscaped());
    }
    // The table is closed only after the last row, so an empty kRows would still give a
    // well-formed empty table.
    return html + QStringLiteral("</table>");
}

}  // namespace torvella
