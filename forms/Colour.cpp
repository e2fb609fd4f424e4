// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace torvella::forms {

namespace {

// The top byte tells how the other three bytes are read.
constexpr QRgb kKindMask = 0xFF000000;
constexpr QRgb kBlueGreenRed = 0x00000000;
constexpr QRgb kSystemColour = 0x80000000;
constexpr QRgb kQtColour = 0xFF000000;

QColor SystemColour(QRgb code) {
    if (code == Colour::kHighlightText) {
        return QGuiApplication::palette().color(QPalette::HighlightedText);
    }
    // Only the highlight-text code is known. Any other system code aborts the program.
    qFatal("Colour: unknown system colour 0x%08X", code);
}

}  // namespace

QColor Colour::ToQColor(QRgb code) {
    switch (code & kKindMask) {
        case kBlueGreenRed:
            // For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
            return QColor(static_cast<int>(code & 0xFFU), static_cast<int>((code >> 8U) & 0xFFU),
                          static_cast<int>((code >> 16U) & 0xFFU));
        case kSystemColour:
            return SystemColour(code);
        case kQtColour:
            // Alpha 0xFF marks a value made with qRgb(), which Qt reads as it is.
            return QColor::fromRgb(code);
        default:
            // Any other top byte aborts the program.
            qFatal("Colour: 0x%08X is neither 0x00BBGGRR, a system colour nor qRgb()", code);
    }
}

}  // namespace torvella::forms
