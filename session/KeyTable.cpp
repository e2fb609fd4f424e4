// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/KeyTable.h"

#include <QKeySequence>

namespace torvella {

const std::array<KeyTable::Row, 10> KeyTable::kRows = {{
    {"Tab, Shift+Tab",
     QT_TRANSLATE_NOOP(
         "KeyTable",
         "moves the yellow focus ring through the controls that act on a click, on the screen and "
         "on the bar, EXIT included; the four stock figures, which end the game, are left to the "
         "mouse")},
    {"Return, Space",
     QT_TRANSLATE_NOOP(
         "KeyTable",
         "acts as a click on the control in the ring; the ring on the clown fish shows its price, "
         "as the pointer does")},
    {"Up, Down, Home, End",
     QT_TRANSLATE_NOOP(
         "KeyTable",
         "select a line of the construction list, which has the focus whenever the construction "
         "center shows")},
    {"P, Pause", QT_TRANSLATE_NOOP("KeyTable", "pauses the game, and resumes it")},
    {"+, -", QT_TRANSLATE_NOOP("KeyTable", "a faster or a slower game: x1, x2, x4")},
    {"Ctrl+Q", QT_TRANSLATE_NOOP("KeyTable", "EXIT")},
    {"F10", QT_TRANSLATE_NOOP(
                "KeyTable",
                "opens the Game menu; the arrows, Return and Esc go through the menus, and Alt+G, "
                "Alt+S, Alt+H open the Game, Settings and Help menus of the menu bar")},
    {"Ctrl+M", QT_TRANSLATE_NOOP("KeyTable", "hides the menu bar, and shows it again")},
    {"F11, Alt+Enter", QT_TRANSLATE_NOOP("KeyTable", "full screen, and back")},
    {"Esc", QT_TRANSLATE_NOOP("KeyTable", "leaves full screen")},
}};

QString KeyTable::Keys(const Row& row) {
    return QKeySequence::fromString(QLatin1String(row.keys), QKeySequence::PortableText)
        .toString(QKeySequence::NativeText);
}

QString KeyTable::Html() {
    QString html = QStringLiteral("<table cellspacing=\"4\">");
    for (const Row& row : kRows) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(Keys(row).toHtmlEscaped(), tr(row.what).toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
}

}  // namespace torvella
