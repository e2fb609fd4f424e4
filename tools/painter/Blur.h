// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QImage;

namespace torvella::painter {

// Three box passes come close to a gaussian and keep far shapes and light shafts soft.
class Blur {
  public:
    static void Apply(QImage& image, int radius);

  private:
    static void BlurRows(QImage& image, int radius);
    static void BlurColumns(QImage& image, int radius);
};

}  // namespace torvella::painter
