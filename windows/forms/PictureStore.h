// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace torvella::forms {

// The pictures of the program, reached by handle; handle 0 is the empty picture.
class PictureStore {
  public:
    // A new non-zero handle; the program stops with a clear message if the resource is
    // missing, since a program without its pictures is not worth running.
    std::uint32_t Load(const QString& resourcePath);
    const QImage& Image(std::uint32_t handle) const;

  private:
    std::vector<QImage> images_;
    QHash<QString, QImage> decoded_;
};

}  // namespace torvella::forms
