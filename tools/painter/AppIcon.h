// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

class QPainter;

namespace torvella::painter {

// The application icon: the clown fish in its anemone on a rounded tile of sea water. Up to
// kLargestSimple pixels a plain drawing of bold, pixel-aligned shapes keeps the fish readable;
// larger sizes paint the full fish and tentacles of the picture.
class AppIcon {
  public:
    // Where the icon of one size lives below the assets folder, in the freedesktop layout.
    static QString FileName(int size);
    static QImage Render(int size);

  private:
    static constexpr int kLargestSimple = 32;

    static void PaintSimple(QPainter& painter, int size);
    static void PaintRich(QPainter& painter, int size);
};

}  // namespace torvella::painter
