// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <cstdint>

#include "forms/Control.h"

namespace torvella::forms {

// A holder of a picture that the windows copy elsewhere; it never shows.
class PictureBox : public Control {
  public:
    PictureBox(Container& container, QRect twips, std::uint32_t pictureHandle);

    std::uint32_t Picture() const { return picture_; }

    void SetVisible(bool visible) override;
    void Paint(QPainter& painter) const override;
    Control* ControlAt(QPointF twips) override;

  private:
    std::uint32_t picture_;
};

}  // namespace torvella::forms
