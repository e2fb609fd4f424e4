// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <vector>

#include "session/Command.h"

class QMessageBox;
class QString;
class QWidget;

namespace torvella {

// The boxes of the menus. Each opens over its window and returns at once, so the game goes
// on behind it; it goes when closed.
class HelpBoxes {
    Q_DECLARE_TR_FUNCTIONS(HelpBoxes)

  public:
    // The table of keys: the screens' own and the commands'.
    static QMessageBox& OpenKeys(QWidget& window, const std::vector<Command>& commands);
    // The name, version, licence, copyright and icon of the game.
    static QMessageBox& OpenAbout(QWidget& window);
    // When a language chosen in the Settings menu is heard: from the next start, since the
    // windows of a game under way keep the words they were made with.
    static QMessageBox& OpenLanguageChange(QWidget& window, const QString& languageName);
};

}  // namespace torvella
