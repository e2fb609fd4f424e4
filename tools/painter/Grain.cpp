// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/Grain.h"

#include <QImage>
#include <algorithm>

#include "random/Random.h"

namespace torvella::painter {

// One offset is drawn per pixel and added equally to red, green and blue, so the grain changes
// brightness without tinting. Amplitude 3 gives span 7 and an offset of Below(7) - 3. Each channel
// is clamped to 0..255.
void Grain::Apply(QImage& image, Random& random, int amplitude) {
    const int span = 2 * amplitude + 1;
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < image.width(); ++column) {
            const int offset = random.Below(span) - amplitude;
            const QRgb pixel = line[column];
            line[column] = qRgb(std::clamp(qRed(pixel) + offset, 0, 255),
                                std::clamp(qGreen(pixel) + offset, 0, 255),
                                std::clamp(qBlue(pixel) + offset, 0, 255));
        }
    }
}

}  // namespace torvella::painter
