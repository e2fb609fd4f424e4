// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Form.h"

#include <QPainter>

#include "forms/Colour.h"
#include "forms/Runtime.h"
#include "forms/Stage.h"

namespace torvella::forms {

Form::Form(Runtime& runtime, Stage& stage, QRect clientTwips, QRgb backColour)
    : runtime_(runtime),
      stage_(stage),
      stageAlive_(&stage),
      client_(clientTwips),
      back_(backColour) {
    // The form is known to the runtime and the stage from construction on, while it is still
    // hidden.
    runtime_.Forms().Adopt(*this);
    stage_.Attach(*this);
}

Form::~Form() {
    // The QPointer turns null once the stage is gone, so Detach runs only on a live stage.
    if (!stageAlive_.isNull()) {
        stage_.Detach(*this);
    }
}

EventDispatcher& Form::Events() {
    return runtime_;
}

ControlSurface& Form::Surface() {
    return stage_;
}

const Appearance& Form::Look() const {
    return runtime_.Look();
}

void Form::Show() {
    // The whole surface is repainted only when the form is newly visible, but the window is shown
    // and the form activated on every call.
    const bool cameOnScreen = !visible_;
    if (cameOnScreen) {
        visible_ = true;
        stage_.Raise(*this);
        RepaintTwips(QRectF(QPointF(), client_.size()));
    }
    stage_.ShowWindow();
    runtime_.Activate(*this);
    // visible_ is checked again because the calls in between may have hidden the form.
    if (cameOnScreen && visible_) {
        stage_.FocusShownForm(*this);
    }
}

void Form::Hide() {
    if (!visible_) {
        return;
    }
    // This repaint comes first because RepaintTwips does nothing once the form is hidden.
    RepaintTwips(QRectF(QPointF(), client_.size()));
    visible_ = false;
    runtime_.Deactivate(*this);
    stage_.HideWindowIfEmpty();
}

void Form::SetDrawWidth(int pixels) {
    drawing_.SetWidth(pixels);
}

void Form::Line(QPointF fromTwips, QPointF toTwips, QRgb colour) {
    // Each stroke repaints only its own bounds, not the whole form.
    RepaintTwips(drawing_.Line(fromTwips, toTwips, colour));
}

void Form::Circle(QPointF centreTwips, double radiusTwips, QRgb colour) {
    RepaintTwips(drawing_.Circle(centreTwips, radiusTwips, colour));
}

void Form::ClearDrawing() {
    RepaintTwips(drawing_.Clear());
}

void Form::Paint(QPainter& painter) const {
    const QRectF surface(QPointF(), client_.size());
    painter.save();
    // Clipping keeps strokes and children that reach past the client rectangle off the rest of the
    // stage.
    painter.setClipRect(surface, Qt::IntersectClip);
    painter.fillRect(surface, Colour::ToQColor(back_));
    drawing_.Paint(painter);
    PaintChildren(painter);
    painter.restore();
}

void Form::RepaintTwips(QRectF twips) const {
    // Adding the client's top-left turns form twips into stage twips; empty rectangles and hidden
    // forms send nothing.
    if (visible_ && !twips.isEmpty()) {
        stage_.RepaintTwips(twips.translated(client_.topLeft()));
    }
}

}  // namespace torvella::forms
