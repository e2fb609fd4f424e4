// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Control.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "forms/Container.h"
#include "forms/ControlAccessible.h"
#include "forms/ControlSurface.h"
#include "forms/EventDispatcher.h"
#include "forms/Form.h"

namespace torvella::forms {

// Registering here appends the control to its container's children, which is how creation order
// becomes the order the container keeps.
Control::Control(Container& container, QRectF twips, bool visible)
    : container_(container), geometry_(twips), visible_(visible) {
    container_.AdoptChild(*this);
}

Control::~Control() {
    // An id of 0 means Accessible() was never called, so no interface was registered and there is
    // nothing to release.
    if (accessibleId_ != 0) {
        QAccessible::deleteAccessibleInterface(accessibleId_);
    }
}

void Control::SetLeft(double twips) {
    // Moving by the difference keeps the size: with Left 100, SetLeft(250) translates by 150 and
    // the width is unchanged.
    SetGeometry(geometry_.translated(twips - Left(), 0));
}

void Control::SetTop(double twips) {
    SetGeometry(geometry_.translated(0, twips - Top()));
}

void Control::SetWidth(double twips) {
    // The top-left corner and the height stay put; only the right edge moves.
    SetGeometry(QRectF(geometry_.topLeft(), QSizeF(twips, Height())));
}

void Control::SetHeight(double twips) {
    SetGeometry(QRectF(geometry_.topLeft(), QSizeF(Width(), twips)));
}

void Control::Move(QRectF twips) {
    SetGeometry(twips);
}

void Control::SetVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    // Repaint while shown: before hiding, after showing.
    Repaint();
    visible_ = visible;
    Repaint();
    // Announced after the flag has changed, so an interface asked for its state in response
    // reports the new visibility.
    NotifyAccessible(visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

void Control::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    Repaint();
    QAccessible::State changed;
    // The State names which flag changed, not its new value; listeners read the value from the
    // interface's state().
    changed.disabled = true;
    NotifyAccessibleState(changed);
}

bool Control::Focusable() const {
    // Lists come in through TakesFocus; any other control is focusable only while it has a Click
    // and is not mouse-only.
    return TakesFocus() || (Click && !mouseOnly_);
}

void Control::ClickWithoutMouse() {
    // A hidden or disabled control ignores the click, and a surface that holds its controls still
    // takes the click itself.
    if (!Shown() || !Responds() || OwnerForm().Surface().TakesHeldClick()) {
        return;
    }
    // MouseMove runs first, as it would when the pointer reaches the control before a real click.
    if (MouseMove) {
        Raise(MouseMove);
    }
    // The pointer's handler may have changed what the control does.
    if (Shown() && Responds() && Click) {
        RaiseClick();
    }
}

QAccessible::Role Control::AccessibleRole() const {
    // A role set explicitly always wins over the derived one.
    if (accessibleRole_ != QAccessible::NoRole) {
        return accessibleRole_;
    }
    const QAccessible::Role role = DefaultAccessibleRole();
    const bool acts = Click && !mouseOnly_;
    // A label or picture with a Click reports itself as a Button, so it is offered as something to
    // press; a mouse-only one keeps its plain role.
    if (acts && (role == QAccessible::StaticText || role == QAccessible::Graphic)) {
        return QAccessible::Button;
    }
    return role;
}

QString Control::AccessibleNameNow() const {
    return AccessibleName ? AccessibleName() : OwnText();
}

// Assistive technology that has never asked about a control needs no news of it, unless it
// listens to the whole program.
bool Control::Heard() const {
    // NoRole hides the control completely: it is never announced, whatever is listening.
    return AccessibleRole() != QAccessible::NoRole &&
           (accessibleId_ != 0 || QAccessible::isActive());
}

QAccessibleInterface* Control::Accessible() const {
    if (accessibleId_ == 0) {
        // accessibleId_ is mutable so this const accessor can make the interface lazily; the
        // const_cast is needed because the interface's press action clicks the control.
        accessibleId_ = QAccessible::registerAccessibleInterface(
            new ControlAccessible(const_cast<Control&>(*this)));
    }
    return QAccessible::accessibleInterface(accessibleId_);
}

void Control::NotifyAccessible(QAccessible::Event event) const {
    if (!Heard()) {
        return;
    }
    // This may create the interface on the first notice, when assistive technology listens to the
    // whole program.
    QAccessibleEvent notice(Accessible(), event);
    QAccessible::updateAccessibility(&notice);
}

void Control::NotifyAccessibleState(QAccessible::State changed) const {
    if (!Heard()) {
        return;
    }
    QAccessibleStateChangeEvent notice(Accessible(), changed);
    QAccessible::updateAccessibility(&notice);
}

Form& Control::OwnerForm() const {
    return container_.OwnerForm();
}

QRectF Control::RectInForm() const {
    return geometry_.translated(container_.OriginInForm());
}

bool Control::Shown() const {
    return visible_ && container_.Shown();
}

bool Control::Responds() const {
    return enabled_ && container_.ChildrenEnabled();
}

Control* Control::ControlAt(QPointF twips) {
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
    // Repainting before and after the change covers both the old rectangle and the new one.
    Repaint();
    geometry_ = twips;
    Repaint();
    // A move or resize can change what AccessibleValue reports, so a control that has a value
    // announces it after every geometry change.
    if (AccessibleValue && Heard()) {
        QAccessibleValueChangeEvent notice(Accessible(), AccessibleValue());
        QAccessible::updateAccessibility(&notice);
    }
}

void Control::Repaint() const {
    if (Shown()) {
        // PaintedRect is in container twips; adding the container's origin gives the form twips
        // that RepaintTwips expects. The focus ring is drawn outside that rectangle, so the
        // surface repaints it separately.
        OwnerForm().RepaintTwips(PaintedRect().translated(container_.OriginInForm()));
        OwnerForm().Surface().RepaintFocusRingOf(*this);
    }
}

void Control::Raise(const std::function<void()>& hook) const {
    if (hook) {
        OwnerForm().Events().Dispatch(hook);
    }
}

void Control::RaiseClick() const {
    if (Click) {
        OwnerForm().Events().DispatchClick(Click);
    }
}

void Control::DrawPicture(QPainter& painter, QRectF twips, const QImage& picture) {
    if (picture.isNull()) {
        return;
    }
    // Mapping the twips rectangle to device pixels decides whether the picture fits pixel for
    // pixel.
    const QRectF device = painter.transform().mapRect(twips);
    const QPointF corner(std::round(device.left()), std::round(device.top()));
    constexpr double kTolerance = 1e-6;
    // A 32×32 picture whose rectangle maps to (10, 20, 32, 32) is drawn unscaled at corner (10,
    // 20); if the rectangle maps to 48×48, the picture is stretched into it.
    const bool ownSize = std::abs(device.width() - picture.width()) < kTolerance &&
                         std::abs(device.height() - picture.height()) < kTolerance &&
                         std::abs(device.left() - corner.x()) < kTolerance &&
                         std::abs(device.top() - corner.y()) < kTolerance;
    painter.save();
    // Drawing in device pixels uses the coordinates computed above; save and restore give later
    // paints back their transform and hints.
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
