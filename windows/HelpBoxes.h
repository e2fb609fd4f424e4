// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMessageBox;
class QWidget;

namespace torvella {

// The Help menu's boxes. Each opens over its window and returns at once, so the game goes
// on behind it; it goes when closed.
class HelpBoxes {
  public:
    // The table of keys.
    static QMessageBox& OpenKeys(QWidget& window);
    // The name, version, licence, copyright and icon of the game.
    static QMessageBox& OpenAbout(QWidget& window);
};

}  // namespace torvella
