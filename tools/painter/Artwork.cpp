// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/Artwork.h"

#include <QPainter>

#include "painter/Grain.h"
#include "painter/Random.h"

namespace torvella::painter {

Artwork::Artwork(QString fileName, QSize size) : fileName_(std::move(fileName)), size_(size) {}

QImage Artwork::Render() const {
    QImage image(size_, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    Random random = Random::ForName(fileName_.toStdString());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Paint(painter, random);
    painter.end();
    image = image.convertToFormat(QImage::Format_RGB32);
    Grain::Apply(image, random, 3);
    return image;
}

}  // namespace torvella::painter
