// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Appearance.h"

#include <QGuiApplication>
#include <QPalette>

#include "forms/Colour.h"

namespace torvella::forms {

void Appearance::SetStyle(const Style& style) {
    // An equal style emits nothing, so no stage repaints.
    if (style == style_) {
        return;
    }
    style_ = style;
    emit Changed();
}

QColor Appearance::Text(QRgb asked) const {
    const auto found = style_.textColours.find(asked);
    // Either the replacement or the asked colour goes through Colour::ToQColor, so both must be
    // codes it knows, or the program aborts.
    return Colour::ToQColor(found == style_.textColours.end() ? asked : found->second);
}

QColor Appearance::DisabledText() const {
    return style_.disabledText
               ? Colour::ToQColor(*style_.disabledText)
               : QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
}

QColor Appearance::Selection(bool enabled) const {
    // Without a selection colour, an enabled list and a disabled one both use the system
    // highlight.
    if (!style_.selection) {
        return QGuiApplication::palette().color(QPalette::Highlight);
    }
    return enabled ? Colour::ToQColor(*style_.selection) : DisabledText();
}

QColor Appearance::SelectedText(bool enabled) const {
    // A set selected-text colour holds in both states, so it must read on the disabled colour too.
    if (style_.selectedText) {
        return Colour::ToQColor(*style_.selectedText);
    }
    return enabled ? QGuiApplication::palette().color(QPalette::HighlightedText) : DisabledText();
}

std::optional<QColor> Appearance::TextBacking() const {
    if (!style_.textBacking) {
        return std::nullopt;
    }
    return Colour::ToQColor(*style_.textBacking);
}

}  // namespace torvella::forms
