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
    // A small repaint, such as the 200 ms progress fill, lays out no text outside it. The
    // margin keeps antialiased edges that reach into the repainted area.
    constexpr double kMarginTwips = 30.0;
    const QRectF repainted = painter.clipBoundingRect().adjusted(-kMarginTwips, -kMarginTwips,
                                                                 kMarginTwips, kMarginTwips);
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        const bool needed = !painter.hasClipping() || (*child)->Geometry().intersects(repainted);
        if ((*child)->Visible() && needed) {
            (*child)->Paint(painter);
        }
    }
}

}  // namespace torvella::forms
