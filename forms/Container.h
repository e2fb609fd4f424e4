// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <vector>

class QPainter;

namespace torvella::forms {

class Control;
class Form;

// What holds controls: a form, or a frame inside a form. Children keep their creation
// order, the first created being the topmost.
class Container {
  public:
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container();

    virtual Form& OwnerForm() = 0;
    // Where the container's own (0, 0) lies in its form, in twips.
    virtual QPointF OriginInForm() const = 0;
    // Whether the container is on screen, so that its children's changes need a repaint.
    virtual bool Shown() const = 0;
    // A disabled frame disables what it holds.
    virtual bool ChildrenEnabled() const = 0;

    const std::vector<Control*>& Children() const { return children_; }
    // The topmost shown child under the point (container twips) that takes the mouse.
    Control* ChildAt(QPointF twips) const;
    // Bottom-most first, so that the first created ends on top.
    void PaintChildren(QPainter& painter) const;

  protected:
    Container() = default;

  private:
    friend class Control;
    void AdoptChild(Control& child) { children_.push_back(&child); }

    std::vector<Control*> children_;
};

}  // namespace torvella::forms
