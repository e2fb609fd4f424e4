// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <cstdint>

#include "forms/Control.h"

namespace torvella::forms {

// A picture. Stretched, it fills its box; otherwise the box takes the picture's own size
// (Twips::kPerPixel to a pixel) and keeps its top-left corner. Handle 0 is the empty picture.
class Image : public Control {
  public:
    Image(Container& container, QRect twips, std::uint32_t pictureHandle, bool stretch);

    void SetPicture(std::uint32_t handle);
    std::uint32_t Picture() const { return picture_; }

    void Paint(QPainter& painter) const override;
    QAccessible::Role DefaultAccessibleRole() const override { return QAccessible::Graphic; }

  private:
    QRectF Fitted() const;

    std::uint32_t picture_;
    bool stretch_;
};

}  // namespace torvella::forms
