// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/Artwork.h"

#include <QPainter>

#include "painter/Grain.h"
#include "painter/Random.h"

namespace torvella::painter {

Artwork::Artwork(const GameArt::Picture& picture)
    : fileName_(QString::fromLatin1(picture.fileName)), size_(picture.width, picture.height) {}

QString Artwork::FileName(int scale) const {
    if (scale == 1) {
        return fileName_;
    }
    const qsizetype dot = fileName_.lastIndexOf(QLatin1Char('.'));
    return fileName_.left(dot) + QStringLiteral("@%1x").arg(scale) + fileName_.mid(dot);
}

// A larger scale draws the same composition with the same random stream on a finer pixel
// grid: the painter works in the picture's own units and only the pixel work follows the
// device pixel ratio, so the picture comes out sharper rather than merely enlarged.
QImage Artwork::Render(int scale) const {
    QImage image(size_ * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    Random random = Random::ForName(fileName_.toStdString());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Paint(painter, random);
    painter.end();
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    Grain::Apply(image, random, 3);
    return image;
}

}  // namespace torvella::painter
