// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Font.h"

#include <cmath>

#include "forms/Twips.h"

namespace torvella::forms {

QFont Font::InTwips() const {
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(pointSize * Twips::kPerPoint)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

}  // namespace torvella::forms
