// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QRect>
#include <QRgb>
#include <memory>
#include <utility>
#include <vector>

#include "forms/Container.h"
#include "forms/Control.h"
#include "forms/Drawing.h"

class QPainter;

namespace torvella::forms {

class Appearance;
class ControlSurface;
class EventDispatcher;
class Runtime;
class Stage;

// The base of the application's windows: a rectangle of a stage, in twips, holding controls.
class Form : public Container {
  public:
    // clientTwips: where the form lies on its stage. Colours: 0x00BBGGRR, or qRgb().
    Form(Runtime& runtime, Stage& stage, QRect clientTwips, QRgb backColour);
    ~Form() override;

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // The pointer is over the bare surface or over a shape.
    virtual void Form_MouseMove() {}
    // Copies model values into the controls; runs after every event.
    virtual void Bind() {}

    // Makes the form visible (and its stage window, if hidden), then active.
    void Show();
    // Invisible, keeping everything; the stage window hides when none of its forms shows.
    void Hide();
    bool Visible() const { return visible_; }
    double Width() const { return client_.width(); }
    double Height() const { return client_.height(); }
    // Where the form lies on its stage, in twips.
    QRectF ClientTwips() const { return client_; }
    Runtime& GetRuntime() { return runtime_; }
    Stage& GetStage() { return stage_; }
    // What the form's controls need of the runtime and of the stage, and no more.
    EventDispatcher& Events();
    ControlSurface& Surface();
    // How the program draws the form's controls now.
    const Appearance& Look() const;

    // Drawing on the form's surface, beneath its controls.
    void SetDrawWidth(int pixels);
    void Line(QPointF fromTwips, QPointF toTwips, QRgb colour);
    void Circle(QPointF centreTwips, double radiusTwips, QRgb colour);
    void ClearDrawing();

    // Controls made by the form and owned by it; the first created is the topmost. E.g.
    // Add<Label>(*this, QRect(...), ...).
    template <class C, class... Args>
    C& Add(Args&&... args) {
        auto made = std::make_unique<C>(std::forward<Args>(args)...);
        C& control = *made;
        Keep(std::move(made));
        return control;
    }

    Form& OwnerForm() override { return *this; }
    QPointF OriginInForm() const override { return {}; }
    bool Shown() const override { return visible_; }
    bool ChildrenEnabled() const override { return true; }

    // The painter works in the form's twips.
    void Paint(QPainter& painter) const;
    // Repaints a rectangle of the form (twips) when the form is visible.
    void RepaintTwips(QRectF twips) const;

  private:
    void Keep(std::unique_ptr<Control> control) { controls_.push_back(std::move(control)); }

    Runtime& runtime_;
    Stage& stage_;
    // Tests may take a stage down before its forms.
    QPointer<Stage> stageAlive_;
    QRectF client_;
    QRgb back_;
    bool visible_ = false;
    Drawing drawing_;
    std::vector<std::unique_ptr<Control>> controls_;
};

}  // namespace torvella::forms
