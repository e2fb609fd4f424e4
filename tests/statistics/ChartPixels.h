// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "statistics/EconomyChart.h"

namespace torvella::tests {

// Whether a painted pixel is of the colour, whatever the smoothing of a line's edge did to it.
inline bool Near(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
               std::abs(qBlue(pixel) - colour.blue()) <
           40;
}

// The pixels of a resource's colour in the rows from top to bottom.
inline std::size_t PixelsOf(const QImage& image, std::size_t resource, int top, int bottom) {
    std::size_t found = 0;
    for (int row = std::max(top, 0); row <= std::min(bottom, image.height() - 1); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            found += Near(image.pixel(column, row), EconomyChart::Colour(resource)) ? 1 : 0;
        }
    }
    return found;
}

}  // namespace torvella::tests
