// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRgb>

namespace torvella::forms {

// Colours as the windows write them: 0x00BBGGRR, or a system colour 0x800000nn. A value made
// with qRgb() (alpha byte 0xFF) is taken as Qt's own 0xAARRGGBB, so both spellings work.
class Colour {
  public:
    static constexpr QRgb kHighlightText = 0x8000000E;

    static QColor ToQColor(QRgb code);
};

}  // namespace torvella::forms
