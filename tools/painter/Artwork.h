// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <string>

#include "assets/GameArt.h"
#include "random/Random.h"

class QPainter;

namespace torvella::painter {

// One subject of the game's art. Each picture draws its scene in the shape of the box that
// shows it, as tall as the picture, and the render stretches that onto the picture's own
// pixels; its random stream is seeded from its file name so the subjects never disturb one
// another.
class Artwork {
  public:
    explicit Artwork(const GameArt::Picture& picture);
    // The scene of `sameSceneAs` painted again for another picture and the shape of its box:
    // the same random stream, so that it is the same scene.
    Artwork(const GameArt::Picture& picture, const GameArt::Picture& sameSceneAs);
    Artwork(const Artwork&) = delete;
    Artwork& operator=(const Artwork&) = delete;
    Artwork(Artwork&&) = delete;
    Artwork& operator=(Artwork&&) = delete;
    virtual ~Artwork() = default;

    // The file name at a scale: name.jpg at 1, name@2x.jpg at 2.
    QString FileName(int scale = 1) const;
    // The scene's own units, in which a picture paints.
    QSizeF Size() const { return sceneSize_; }
    // The stored picture's pixels at scale 1.
    QSize PixelSize() const { return size_; }
    QImage Render(int scale = 1) const;

  protected:
    virtual void Paint(QPainter& painter, Random& random) const = 0;

  private:
    QString fileName_;
    std::string seedName_;
    QSize size_;
    GameArt::Shape shape_;
    QSizeF sceneSize_;
};

}  // namespace torvella::painter
