// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/Blur.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <vector>

namespace torvella::painter {

namespace {

using Channels = std::array<int, 4>;

// Channel 0 holds alpha and 1 to 3 hold red, green and blue, so pack must read the sums in that
// same order.
Channels unpack(QRgb pixel) {
    return {qAlpha(pixel), qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

// Each channel is the window sum divided by the count, truncated. The pixels are premultiplied, so
// averaging them keeps each colour channel no larger than its alpha.
QRgb pack(const Channels& sum, int count) {
    return qRgba(sum[1] / count, sum[2] / count, sum[3] / count, sum[0] / count);
}

// Blurs one line of pixels reached through a stride; the edges repeat their last pixel.
void blurLine(QRgb* first, int length, int stride, int radius, std::vector<QRgb>& scratch) {
    // The line is copied into scratch first because the loop below writes its results back into
    // the same pixels it still has to read. Scratch is reused from line to line.
    scratch.resize(static_cast<std::size_t>(length));
    for (int index = 0; index < length; ++index) {
        scratch[static_cast<std::size_t>(index)] =
            first[static_cast<std::ptrdiff_t>(index) * stride];
    }
    // Clamping the index repeats the edge pixels. For example, index -2 reads pixel 0 and index
    // length+1 reads the last pixel.
    const auto at = [&](int index) {
        return scratch[static_cast<std::size_t>(std::clamp(index, 0, length - 1))];
    };
    // The sum is seeded with the window centred on index 0. With radius 2 on a line of five
    // pixels, it reads pixels 0, 0, 0, 1 and 2.
    Channels sum{};
    for (int offset = -radius; offset <= radius; ++offset) {
        const Channels pixel = unpack(at(offset));
        for (std::size_t channel = 0; channel < 4; ++channel) {
            sum[channel] += pixel[channel];
        }
    }
    // The divisor stays 2*radius+1 even at the ends, because the clamped reads supply the repeated
    // edge pixels.
    const int window = 2 * radius + 1;
    // This is a running box sum: write the current average, then slide the window by dropping
    // index-radius and adding index+radius+1. Each pixel costs the same work whatever the radius.
    for (int index = 0; index < length; ++index) {
        first[static_cast<std::ptrdiff_t>(index) * stride] = pack(sum, window);
        const Channels leaving = unpack(at(index - radius));
        const Channels entering = unpack(at(index + radius + 1));
        for (std::size_t channel = 0; channel < 4; ++channel) {
            sum[channel] += entering[channel] - leaving[channel];
        }
    }
}

}  // namespace

// A radius below 1 returns at once and leaves both the pixels and the format untouched.
void Blur::Apply(QImage& image, int radius) {
    if (radius < 1) {
        return;
    }
    // Conversion guarantees 32-bit pixels, so scan lines can be read as QRgb arrays.
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Each of the three passes uses half the requested radius, and at least 1. Radius 5 gives
    // passes of radius 2, which is a window of 5.
    const int passRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        BlurRows(image, passRadius);
        BlurColumns(image, passRadius);
    }
}

void Blur::BlurRows(QImage& image, int radius) {
    std::vector<QRgb> scratch;
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        blurLine(line, image.width(), 1, radius, scratch);
    }
}

// Columns step one scan line at a time. That step is bytesPerLine measured in pixels, not the
// image width.
void Blur::BlurColumns(QImage& image, int radius) {
    std::vector<QRgb> scratch;
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const int stride = static_cast<int>(image.bytesPerLine() / sizeof(QRgb));
    for (int column = 0; column < image.width(); ++column) {
        blurLine(pixels + column, image.height(), stride, radius, scratch);
    }
}

}  // namespace torvella::painter
