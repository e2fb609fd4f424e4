/*
 * Renders a picture onto a black canvas, with a random stream seeded from the file name. The
 * subclass paints with antialiasing, the image is converted to opaque RGB32, and grain is added
 * from the same stream, so whatever paint consumes shapes the grain.
 */
#include "Picture.h"

#include <QPainter>

#include "Grain.h"
#include "Random.h"

namespace torvella::painter {

Picture::Picture(QString fileName, QSize size) : fileName_(std::move(fileName)), size_(size) {}

QImage Picture::render() const {
    QImage image(size_, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    Random random = Random::forName(fileName_.toStdString());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, random);
    painter.end();
    image = image.convertToFormat(QImage::Format_RGB32);
    Grain::apply(image, random, 3);
    return image;
}

}  // namespace torvella::painter
