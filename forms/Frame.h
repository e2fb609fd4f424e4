// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QRgb>

#include "forms/Container.h"
#include "forms/Control.h"

namespace torvella::forms {

// A panel holding controls placed relative to it; hiding it hides them, disabling it
// disables them. It draws its back colour inside a faint lighter outline.
class Frame : public Control, public Container {
  public:
    // back: 0x00BBGGRR.
    Frame(Container& container, QRect twips, QRgb back, bool visible);

    void Paint(QPainter& painter) const override;
    Control* ControlAt(QPointF twips) override;

    Form& OwnerForm() override { return Control::OwnerForm(); }
    QPointF OriginInForm() const override { return RectInForm().topLeft(); }
    bool Shown() const override { return Control::Shown(); }
    bool ChildrenEnabled() const override { return Responds(); }

  private:
    QRgb back_;
};

}  // namespace torvella::forms
