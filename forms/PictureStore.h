// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace torvella::forms {

// The pictures of the program, reached by handle; handle 0 is the empty picture. Beside a
// picture "name.ext" there may be the same picture at twice its size, "name@2x.ext", for
// drawing on more device pixels than the picture has; it is decoded when first drawn so.
class PictureStore {
  public:
    // A new non-zero handle; the program stops with a clear message if the resource is
    // missing, since a program without its pictures is not worth running.
    std::uint32_t Load(const QString& resourcePath);
    const QImage& Image(std::uint32_t handle) const;
    // The picture to draw where each of its pixels covers `devicePixels` device pixels
    // across: the twice-size one above 1 when there is one, else the picture itself.
    const QImage& Image(std::uint32_t handle, double devicePixels);
    // The twice-size pictures decoded so far.
    int DoubledDecoded() const;

  private:
    struct Picture {
        QString path;
        QImage image;
    };
    const QImage& Doubled(const Picture& picture);

    std::vector<Picture> pictures_;
    QHash<QString, QImage> decoded_;
    // By the path of the picture itself; a null image where it has no twice-size one.
    QHash<QString, QImage> doubled_;
};

}  // namespace torvella::forms
