// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Shape.h"

#include <QPainter>

#include "forms/Colour.h"
#include "forms/Twips.h"

namespace torvella::forms {

Shape::Shape(Container& container, QRectF twips, QRgb back, QRgb border, bool visible)
    : Control(container, twips, visible), back_(back), border_(border) {}

void Shape::SetWidth(float twips) {
    Control::SetWidth(static_cast<double>(twips));
}

// The border colour fills the whole rectangle, then the back colour fills it inset by
// Twips::kBorder on every side, which leaves the outline. A shape no wider or taller than two
// borders has an empty inset and shows the border colour alone.
void Shape::Paint(QPainter& painter) const {
    const QRectF outer = Geometry();
    if (outer.isEmpty()) {
        return;
    }
    painter.fillRect(outer, Colour::ToQColor(border_));
    const QRectF inner =
        outer.adjusted(Twips::kBorder, Twips::kBorder, -Twips::kBorder, -Twips::kBorder);
    if (!inner.isEmpty()) {
        painter.fillRect(inner, Colour::ToQColor(back_));
    }
}

}  // namespace torvella::forms
