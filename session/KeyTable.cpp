// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/KeyTable.h"

#include <QKeySequence>
#include <QStringList>
#include <array>
#include <cstring>

namespace torvella {
namespace {

// The keys in portable form, and words marked for translation in the KeyTable context but kept
// untranslated, as What translates them.
struct ControlKeys {
    const char* keys;
    const char* what;
};

// The keys that every screen's controls take, whatever the commands.
const std::array<ControlKeys, 3> kControlKeys = {{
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
}};

QStringList ShownKeys(const Command& command) {
    QStringList keys;
    // At most shownKeys keys, fewer if the command has fewer: shownKeys 2 with three keys lists
    // two, with one key lists one.
    for (int index = 0; index < command.shownKeys && index < command.keys.size(); ++index) {
        keys << command.keys.at(index).toString(QKeySequence::PortableText);
    }
    return keys;
}

}  // namespace

// Commands that share their words share a row: faster and slower are "+, -".
std::vector<KeyTable::Row> KeyTable::Rows(const std::vector<Command>& commands) {
    std::vector<Row> rows;
    // Room for every control row and at most one row per command.
    rows.reserve(kControlKeys.size() + commands.size());
    for (const ControlKeys& control : kControlKeys) {
        rows.push_back({QLatin1String(control.keys), control.what, {}});
    }
    for (const Command& command : commands) {
        // Commands without help words stay out of the table.
        if (command.help == nullptr) {
            continue;
        }
        const QString keys = ShownKeys(command).join(QStringLiteral(", "));
        // Only the row just before is compared, so commands that share words must follow one
        // another. rows.back() always exists, as the three control rows come first.
        if (std::strcmp(rows.back().what, command.help) == 0) {
            rows.back().keys += QStringLiteral(", ") + keys;
        } else {
            rows.push_back({keys, command.help, command.helpKeys});
        }
    }
    return rows;
}

QString KeyTable::Keys(const Row& row) {
    // The comma-separated list is read as one sequence of several keys and written back in native
    // names.
    return QKeySequence::fromString(row.keys, QKeySequence::PortableText)
        .toString(QKeySequence::NativeText);
}

QString KeyTable::What(const Row& row) {
    QString what = tr(row.what);
    // Each named key fills the lowest %n left, in order: the first %1, the next %2.
    for (const QKeySequence& key : row.named) {
        what = what.arg(key.toString(QKeySequence::NativeText));
    }
    return what;
}

QString KeyTable::Html(const std::vector<Command>& commands) {
    QString html = QStringLiteral("<table cellspacing=\"4\">");
    for (const Row& row : Rows(commands)) {
        // Both cells are escaped, since the box shows rich text.
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(Keys(row).toHtmlEscaped(), What(row).toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
}

}  // namespace torvella
