// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Container.h"

#include <QPainter>

#include "forms/Control.h"

namespace torvella::forms {

Container::~Container() = default;

Control* Container::ChildAt(QPointF twips) const {
    for (Control* child : children_) {
        if (Control* hit = child->ControlAt(twips)) {
            return hit;
        }
    }
    return nullptr;
}

void Container::PaintChildren(QPainter& painter) const {
    // A small repaint, such as the 200 ms progress fill, paints only the children whose
    // drawing reaches it. That is judged by what a child paints, not by its box: a text wider
    // or taller than its box shows past it, and a window-system expose of that part alone
    // must bring it back. The margin keeps antialiased edges that reach into the area.
    constexpr double kMarginTwips = 30.0;
    const QRectF repainted = painter.clipBoundingRect().adjusted(-kMarginTwips, -kMarginTwips,
                                                                 kMarginTwips, kMarginTwips);
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (!(*child)->Visible()) {
            continue;
        }
        if (!painter.hasClipping() || (*child)->PaintedRect().intersects(repainted)) {
            (*child)->Paint(painter);
        }
    }
}

}  // namespace torvella::forms
