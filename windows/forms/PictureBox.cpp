/*
 * Holds a picture handle as a control whose showing and painting do nothing and whose hit test
 * never finds a control.
 */
#include "PictureBox.h"

namespace torvella::forms {

PictureBox::PictureBox(Container& container, QRect twips, std::uint32_t pictureHandle)
    : Control(container, twips, false), picture_(pictureHandle) {}

void PictureBox::SetVisible(bool /*visible*/) {}

void PictureBox::Paint(QPainter& /*painter*/) const {}

Control* PictureBox::ControlAt(QPointF /*twips*/) {
    return nullptr;
}

}  // namespace torvella::forms
