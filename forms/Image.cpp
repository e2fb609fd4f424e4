// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Image.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include "forms/Form.h"
#include "forms/Runtime.h"
#include "forms/Twips.h"

namespace torvella::forms {

Image::Image(Container& container, QRect twips, std::uint32_t pictureHandle, bool stretch)
    : Control(container, twips), picture_(pictureHandle), stretch_(stretch) {
    // Fitted reads Geometry(), so this must come after Control has set the box from twips.
    SetGeometry(Fitted());
}

void Image::SetPicture(std::uint32_t handle) {
    // The same handle changes nothing: no repaint and no accessibility events.
    if (handle == picture_) {
        return;
    }
    picture_ = handle;
    const QRectF fitted = Fitted();
    if (fitted != Geometry()) {
        SetGeometry(fitted);
    } else {
        Repaint();
    }
    NotifyAccessible(QAccessible::NameChanged);
    NotifyAccessible(QAccessible::DescriptionChanged);
}

void Image::Paint(QPainter& painter) const {
    PictureStore& pictures = OwnerForm().GetRuntime().Pictures();
    const QImage& picture = pictures.Image(picture_);
    if (picture.isNull()) {
        return;
    }
    // Device pixels across one pixel of the picture: the stage's scale, times the device
    // pixel ratio, times the stretch.
    const double ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1;
    // For example, a box mapped to 300 pixels wide, a ratio of 2 and a picture 150 pixels wide
    // give 4.
    const double across = painter.transform().mapRect(Geometry()).width() * ratio /
                          static_cast<double>(picture.width());
    DrawPicture(painter, Geometry(), pictures.Image(picture_, across));
}

QRectF Image::Fitted() const {
    const QImage& picture = OwnerForm().GetRuntime().Pictures().Image(picture_);
    // A stretched or empty picture keeps the current box; a 32 by 16 picture otherwise gets 32 and
    // 16 times Twips::kPerPixel, from the same top-left corner.
    if (stretch_ || picture.isNull()) {
        return Geometry();
    }
    return {Geometry().topLeft(), QSizeF(picture.size()) * Twips::kPerPixel};
}

}  // namespace torvella::forms
