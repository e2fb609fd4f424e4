// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace torvella::forms {

// Whether the focus rings show. As on the desktops, they are for keyboard players: they show
// from a key that moves or acts on the focus until the next mouse press, and the focus
// itself is kept either way. One for the whole program, as the player's way of playing is:
// a window that comes on screen after a key shows its ring at once.
class FocusVisibility : public QObject {
    Q_OBJECT

  public:
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

  signals:
    // The rings must be painted anew, shown or gone.
    void Changed();

  private:
    bool visible_ = false;
};

}  // namespace torvella::forms
