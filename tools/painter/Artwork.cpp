// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/Artwork.h"

#include <QPainter>

#include "painter/Grain.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

// As tall as the picture, and as wide as the shape of its box makes it.
QSizeF sceneSize(int height, GameArt::Shape shape) {
    return {static_cast<double>(height) * shape.width / shape.height, static_cast<double>(height)};
}

}  // namespace

Artwork::Artwork(const GameArt::Picture& picture) : Artwork(picture, picture) {}

Artwork::Artwork(const GameArt::Picture& picture, const GameArt::Picture& sameSceneAs)
    : fileName_(QString::fromLatin1(picture.fileName)),
      seedName_(sameSceneAs.fileName),
      size_(picture.width, picture.height),
      shape_(picture.PaintedShape()),
      sceneSize_(sceneSize(picture.height, shape_)) {}

QString Artwork::FileName(int scale) const {
    if (scale == 1) {
        return fileName_;
    }
    const qsizetype dot = fileName_.lastIndexOf(QLatin1Char('.'));
    return fileName_.left(dot) + QStringLiteral("@%1x").arg(scale) + fileName_.mid(dot);
}

// A larger scale draws the same composition with the same random stream on a finer pixel
// grid: the painter works in the picture's own units and only the pixel work follows the
// device pixel ratio, so the picture comes out sharper rather than merely enlarged. A scene
// painted for a box of another shape is drawn straight onto the picture's pixels through a
// stretch, which the window's stretch into that box undoes.
QImage Artwork::Render(int scale) const {
    QImage image(size_ * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    Random random = Random::ForName(seedName_);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (sceneSize_ != QSizeF(size_)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(size_.width() / sceneSize_.width(), size_.height() / sceneSize_.height());
    }
    Paint(painter, random);
    painter.end();
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    Grain::Apply(image, random, 3);
    // Kept in the file, where the tests read what each stored picture was painted for.
    image.setText(QString::fromLatin1(GameArt::kPaintedForKey),
                  QStringLiteral("%1:%2").arg(shape_.width).arg(shape_.height));
    return image;
}

}  // namespace torvella::painter
