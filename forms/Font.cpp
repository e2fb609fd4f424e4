// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Font.h"

#include <QFontMetricsF>
#include <cmath>

#include "forms/Twips.h"

namespace torvella::forms {

QFont Font::InTwips() const {
    QFont font(family);
    // At 20 twips a point, 12 points gives a pixel size of 240; lround turns a fractional result
    // into a whole pixel size.
    font.setPixelSize(static_cast<int>(std::lround(pointSize * Twips::kPerPoint)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

double Font::LineHeight() const {
    const QFont font = InTwips();
    // With lineEms 1.2, a 240-twip font gets a 288-twip line.
    return lineEms > 0 ? lineEms * font.pixelSize() : QFontMetricsF(font).height();
}

double Font::Baseline() const {
    const QFontMetricsF metrics(InTwips());
    // The baseline takes the same share of the line as the face's ascent takes of its own height.
    return LineHeight() * metrics.ascent() / metrics.height();
}

}  // namespace torvella::forms
