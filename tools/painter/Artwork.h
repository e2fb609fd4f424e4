// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "assets/GameArt.h"

class QPainter;

namespace torvella::painter {

class Random;

// One subject of the game's art. Each picture draws itself at its own pixel size; its
// random stream is seeded from its file name so the subjects never disturb one another.
class Artwork {
  public:
    explicit Artwork(const GameArt::Picture& picture);
    Artwork(const Artwork&) = delete;
    Artwork& operator=(const Artwork&) = delete;
    Artwork(Artwork&&) = delete;
    Artwork& operator=(Artwork&&) = delete;
    virtual ~Artwork() = default;

    // The file name at a scale: name.jpg at 1, name@2x.jpg at 2.
    QString FileName(int scale = 1) const;
    QSize Size() const { return size_; }
    QImage Render(int scale = 1) const;

  protected:
    virtual void Paint(QPainter& painter, Random& random) const = 0;

  private:
    QString fileName_;
    QSize size_;
};

}  // namespace torvella::painter
