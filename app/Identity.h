// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace torvella {

// Who the program says it is: to the desktop (application id, window icon), to the window
// captions (display name) and to --version. The id names the installed desktop entry,
// metainfo and icon alike.
class Identity {
  public:
    // Names and version; before the application object, so that the command line can answer.
    static void Declare();

    // Every painted size of the game's icon; needs the application object.
    static QIcon WindowIcon();
};

}  // namespace torvella
