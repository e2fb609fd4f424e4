// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

namespace torvella::bench {

// The floor that the game is measured against: a bare window of the title's size,
// painted with the game's fonts and one of its pictures, and nothing else.
class FloorWindow : public QWidget {
  public:
    FloorWindow();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
};

}  // namespace torvella::bench
