// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>
#include <QRgb>

#include "forms/Control.h"

namespace torvella::forms {

// A rectangle: the back colour inside a one-pixel outline of the border colour. It takes
// no mouse input: the pointer over a shape is over the bare form.
class Shape : public Control {
  public:
    // Colours: 0x00BBGGRR.
    Shape(Container& container, QRectF twips, QRgb back, QRgb border, bool visible);

    // The width in single precision, as the windows grow it.
    void SetWidth(float twips);
    float Width() const { return static_cast<float>(Control::Width()); }

    void Paint(QPainter& painter) const override;
    bool TakesMouse() const override { return false; }

  private:
    QRgb back_;
    QRgb border_;
};

}  // namespace torvella::forms
