// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/Palette.h"

#include <algorithm>

namespace torvella::painter {

WaterTones Palette::OpenWater() {
    return {QColor(72, 190, 205), QColor(16, 104, 150), QColor(5, 24, 58)};
}

WaterTones Palette::DarkWater() {
    return {QColor(28, 110, 138), QColor(8, 48, 84), QColor(2, 10, 26)};
}

QColor Palette::LightShaft() {
    return {190, 240, 255};
}

QColor Palette::Particle() {
    return {200, 235, 240};
}

QColor Palette::Shadow() {
    return {2, 12, 30};
}

// Every channel, alpha included, is blended linearly, with amount clamped to 0..1. Mixing a red
// channel of 1.0 toward 0.0 by 0.25 leaves 0.75, and amount 0 returns from unchanged.
QColor Palette::Mix(const QColor& from, const QColor& to, double amount) {
    const double keep = 1.0 - std::clamp(amount, 0.0, 1.0);
    const double take = 1.0 - keep;
    return QColor::fromRgbF(static_cast<float>(from.redF() * keep + to.redF() * take),
                            static_cast<float>(from.greenF() * keep + to.greenF() * take),
                            static_cast<float>(from.blueF() * keep + to.blueF() * take),
                            static_cast<float>(from.alphaF() * keep + to.alphaF() * take));
}

// The target colour carries the input's own alpha, so Shade and Light change only the tone and
// never the opacity.
QColor Palette::Shade(const QColor& color, double amount) {
    return Mix(color, QColor(0, 6, 20, color.alpha()), amount);
}

QColor Palette::Light(const QColor& color, double amount) {
    return Mix(color, QColor(255, 255, 255, color.alpha()), amount);
}

// The opacity is replaced outright rather than scaled, clamped to 0..1.
QColor Palette::Alpha(const QColor& color, double opacity) {
    QColor result = color;
    result.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return result;
}

}  // namespace torvella::painter
