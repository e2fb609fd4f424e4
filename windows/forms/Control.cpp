// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Control.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "forms/Container.h"
#include "forms/Form.h"
#include "forms/Runtime.h"
#include "forms/Stage.h"

namespace torvella::forms {

// The container adopts the control while it is being constructed, so from the start it is in the
// list that ChildAt and PaintChildren walk.
Control::Control(Container& container, QRectF twips, bool visible)
    : container_(container), geometry_(twips), visible_(visible) {
    container_.AdoptChild(*this);
}

Control::~Control() = default;

void Control::SetLeft(double twips) {
    // Moves by the difference and keeps the size: Left 100 and SetLeft(300) translate by 200.
    SetGeometry(geometry_.translated(twips - Left(), 0));
}

void Control::SetTop(double twips) {
    SetGeometry(geometry_.translated(0, twips - Top()));
}

void Control::SetWidth(double twips) {
    // Keeps the top-left corner, so a resize grows or shrinks to the right and downwards.
    SetGeometry(QRectF(geometry_.topLeft(), QSizeF(twips, Height())));
}

void Control::SetHeight(double twips) {
    SetGeometry(QRectF(geometry_.topLeft(), QSizeF(Width(), twips)));
}

void Control::Move(QRectF twips) {
    SetGeometry(twips);
}

void Control::SetVisible(bool visible) {
    // The same value returns at once, without any repaint.
    if (visible == visible_) {
        return;
    }
    // Repaint while shown: before hiding, after showing.
    Repaint();
    visible_ = visible;
    Repaint();
}

void Control::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    // One repaint is enough here because the rectangle does not change, only how Paint colours it.
    Repaint();
}

Form& Control::OwnerForm() const {
    return container_.OwnerForm();
}

Runtime& Control::GetRuntime() const {
    return OwnerForm().GetRuntime();
}

QRectF Control::RectInForm() const {
    return geometry_.translated(container_.OriginInForm());
}

bool Control::Shown() const {
    // Recurses through the containers, so a visible control inside a hidden frame is not on
    // screen.
    return visible_ && container_.Shown();
}

bool Control::Responds() const {
    return enabled_ && container_.ChildrenEnabled();
}

Control* Control::ControlAt(QPointF twips) {
    // Only this control's own box is tested; a hidden control, or one that does not take the
    // mouse, returns null so the point goes on to the next child. The enabled flag is not checked
    // here.
    if (visible_ && TakesMouse() && geometry_.contains(twips)) {
        return this;
    }
    return nullptr;
}

void Control::Press(QPointF /*twips*/) {}

void Control::KeyPress(int /*key*/) {}

void Control::SetGeometry(QRectF twips) {
    if (twips == geometry_) {
        return;
    }
    // The old rectangle is repainted before the change and the new one after, so the old spot is
    // cleared and the new one drawn.
    Repaint();
    geometry_ = twips;
    Repaint();
}

void Control::Repaint() const {
    if (Shown()) {
        // Off-screen controls queue nothing; PaintedRect is in container twips, so it is moved by
        // the container's origin into the form's twips.
        OwnerForm().RepaintTwips(PaintedRect().translated(container_.OriginInForm()));
    }
}

void Control::Raise(const std::function<void()>& hook) const {
    if (hook) {
        // Dispatch lets the hook run as its own event rather than inside the caller.
        GetRuntime().Dispatch(hook);
    }
}

void Control::DrawPicture(QPainter& painter, QRectF twips, const QImage& picture) {
    if (picture.isNull()) {
        return;
    }
    // The twips rectangle is mapped to device pixels through the painter's current transform.
    const QRectF device = painter.transform().mapRect(twips);
    const QPointF corner(std::round(device.left()), std::round(device.top()));
    constexpr double kTolerance = 1e-6;
    // A 32 by 32 image mapped to (40.0, 20.0, 32, 32) is drawn pixel for pixel at its corner; at
    // scale 2 the device width is 64, so it is scaled into the rectangle.
    const bool ownSize = std::abs(device.width() - picture.width()) < kTolerance &&
                         std::abs(device.height() - picture.height()) < kTolerance &&
                         std::abs(device.left() - corner.x()) < kTolerance &&
                         std::abs(device.top() - corner.y()) < kTolerance;
    painter.save();
    // Without the twips transform drawImage works in device pixels; save and restore give later
    // painting its transform and hints back.
    painter.resetTransform();
    // Smooth also where the device pixel ratio scales a picture drawn at its own size.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (ownSize) {
        painter.drawImage(corner, picture);
    } else {
        painter.drawImage(device, picture);
    }
    painter.restore();
}

}  // namespace torvella::forms
