// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/PictureBox.h"

namespace torvella::forms {

PictureBox::PictureBox(Container& container, QRect twips, std::uint32_t pictureHandle)
    : Control(container, twips, false), picture_(pictureHandle) {}

void PictureBox::SetVisible(bool /*visible*/) {}

void PictureBox::Paint(QPainter& /*painter*/) const {}

Control* PictureBox::ControlAt(QPointF /*twips*/) {
    return nullptr;
}

}  // namespace torvella::forms
