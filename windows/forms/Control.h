// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>
#include <functional>

class QImage;
class QPainter;

namespace torvella::forms {

class Container;
class Form;
class Runtime;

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

    Container& Parent() const { return container_; }
    Form& OwnerForm() const;
    Runtime& GetRuntime() const;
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

  protected:
    // Moves and resizes, repainting the old and new rectangles if they differ.
    void SetGeometry(QRectF twips);
    // Repaints the control's current rectangle (when it is on screen).
    void Repaint() const;
    // Runs the hook as an event of its own, when it is set.
    void Raise(const std::function<void()>& hook) const;
    // A picture drawn into a rectangle of the painter's twips: pixel for pixel when the
    // scale maps it to its own size, smoothly scaled otherwise.
    static void DrawPicture(QPainter& painter, QRectF twips, const QImage& picture);

  private:
    Container& container_;
    QRectF geometry_;
    bool visible_;
    bool enabled_ = true;
};

}  // namespace torvella::forms
