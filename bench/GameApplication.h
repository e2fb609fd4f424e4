// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

namespace torvella::bench {

// The Qt application of a benchmark that runs the game's windows, dressed as the game's own:
// the display name that captions its windows and the stand-in fonts of its faces, so that
// what is measured is what the player gets.
class GameApplication : public QApplication {
  public:
    GameApplication(int& argc, char** argv);
};

}  // namespace torvella::bench
