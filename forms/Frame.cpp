// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Frame.h"

#include <QPainter>

#include "forms/Colour.h"
#include "forms/Twips.h"

namespace torvella::forms {

namespace {

// A fifth of the way to white: on a dark blue this is a quiet lighter blue, and
// unlike QColor::lighter it also shows on black.
QColor Lifted(const QColor& colour) {
    constexpr int kFifth = 5;
    const auto lift = [](int channel) { return channel + (255 - channel) / kFifth; };
    return {lift(colour.red()), lift(colour.green()), lift(colour.blue())};
}

}  // namespace

Frame::Frame(Container& container, QRect twips, QRgb back, bool visible)
    : Control(container, twips, visible), back_(back) {}

void Frame::Paint(QPainter& painter) const {
    const QRectF box = Geometry();
    const QColor back = Colour::ToQColor(back_);
    painter.fillRect(box, Lifted(back));
    painter.fillRect(box.adjusted(Twips::kBorder, Twips::kBorder, -Twips::kBorder, -Twips::kBorder),
                     back);
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.translate(box.topLeft());
    PaintChildren(painter);
    painter.restore();
}

Control* Frame::ControlAt(QPointF twips) {
    if (!Visible() || !Geometry().contains(twips)) {
        return nullptr;
    }
    if (Control* child = ChildAt(twips - Geometry().topLeft())) {
        return child;
    }
    return this;
}

}  // namespace torvella::forms
