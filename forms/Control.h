// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QKeySequence>
#include <QRectF>
#include <QString>
#include <functional>

class QImage;
class QPainter;

namespace torvella::forms {

class Container;
class Form;

// A control: geometry in twips relative to its container, visible and enabled flags, and
// the two hooks the window sets. Every setter repaints only when the value changes, and
// then only the control's old and new rectangles.
class Control {
  public:
    Control(Container& container, QRectF twips, bool visible = true);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    double Left() const { return geometry_.left(); }
    double Top() const { return geometry_.top(); }
    double Width() const { return geometry_.width(); }
    double Height() const { return geometry_.height(); }
    QRectF Geometry() const { return geometry_; }
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    void Move(QRectF twips);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void()> Click;
    std::function<void()> MouseMove;

    // Keyboard and assistive technology reach every control that acts on a click, except
    // one marked mouse-only: a click there that no stray key should ever make.
    void SetMouseOnly(bool mouseOnly) { mouseOnly_ = mouseOnly; }
    bool MouseOnly() const { return mouseOnly_; }
    // A key that clicks the control wherever the focus is, e.g. QKeySequence::Quit.
    QKeySequence Shortcut;
    // Whether the focus chain holds the control: a list, or a control that acts on a click.
    bool Focusable() const;
    // A click without the mouse (a key, an accessible action): the pointer reaches the
    // control first, as with the mouse, then clicks it.
    void ClickWithoutMouse();

    // What assistive technology is told. Unset, the name is the control's own text and the
    // role follows the kind of control (none: hidden from assistive technology).
    std::function<QString()> AccessibleName;
    std::function<QString()> AccessibleDescription;
    // A value from 0 to 100, e.g. a progress bar's; its changes are announced.
    std::function<double()> AccessibleValue;
    void SetAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }
    QAccessible::Role AccessibleRole() const;
    QString AccessibleNameNow() const;
    // The control's interface for assistive technology, made on first use and kept.
    QAccessibleInterface* Accessible() const;
    // Tells assistive technology of a change, when any is listening.
    void NotifyAccessible(QAccessible::Event event) const;
    void NotifyAccessibleState(QAccessible::State changed) const;

    Container& Parent() const { return container_; }
    Form& OwnerForm() const;
    // Geometry in the form's twips.
    QRectF RectInForm() const;
    // Visible, and so is everything that holds it.
    bool Shown() const;
    // Enabled, and so is every frame that holds it.
    bool Responds() const;

    // The painter works in the container's twips.
    virtual void Paint(QPainter& painter) const = 0;
    // What Paint may cover, in the container's twips: the geometry, or more for a control
    // whose drawing reaches past it. Repaints cover this rectangle.
    virtual QRectF PaintedRect() const { return geometry_; }
    // The topmost control at the point (container twips) that takes the mouse: this
    // control, one it holds, or none.
    virtual Control* ControlAt(QPointF twips);
    // Shapes let the mouse through to the form.
    virtual bool TakesMouse() const { return true; }
    // Lists raise their Click on the press; the others on a release over the pressed control.
    virtual bool ClicksOnRelease() const { return true; }
    // A press on the control, at a point in its own twips; lists select a line here.
    virtual void Press(QPointF twips);
    // Keys reach the list that has the focus.
    virtual bool TakesFocus() const { return false; }
    virtual void KeyPress(int key);
    // Its text, for the controls that show one.
    virtual QString OwnText() const { return {}; }
    virtual QAccessible::Role DefaultAccessibleRole() const { return QAccessible::NoRole; }

  protected:
    // Moves and resizes, repainting the old and new rectangles if they differ.
    void SetGeometry(QRectF twips);
    // Repaints the control's current rectangle (when it is on screen).
    void Repaint() const;
    // Runs the hook as an event of its own, when it is set.
    void Raise(const std::function<void()>& hook) const;
    // Runs Click as the event of the player's press on the control.
    void RaiseClick() const;
    // A picture drawn into a rectangle of the painter's twips: pixel for pixel when the
    // scale maps it to its own size, smoothly scaled otherwise.
    static void DrawPicture(QPainter& painter, QRectF twips, const QImage& picture);

  private:
    bool Heard() const;

    Container& container_;
    QRectF geometry_;
    bool visible_;
    bool enabled_ = true;
    bool mouseOnly_ = false;
    QAccessible::Role accessibleRole_ = QAccessible::NoRole;
    mutable QAccessible::Id accessibleId_ = 0;
};

}  // namespace torvella::forms
