// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/PictureStore.h"

#include <QFileInfo>
#include <algorithm>

namespace torvella::forms {

std::uint32_t PictureStore::Load(const QString& resourcePath) {
    auto found = decoded_.find(resourcePath);
    if (found == decoded_.end()) {
        QImage image(resourcePath);
        if (image.isNull()) {
            qFatal("PictureStore: the picture %s is missing", qPrintable(resourcePath));
        }
        found = decoded_.insert(resourcePath, image);
    }
    pictures_.push_back({resourcePath, found.value()});
    return static_cast<std::uint32_t>(pictures_.size());
}

const QImage& PictureStore::Image(std::uint32_t handle) const {
    static const QImage kEmpty;
    if (handle == 0) {
        return kEmpty;
    }
    if (handle > pictures_.size()) {
        qFatal("PictureStore: no picture has handle %u", handle);
    }
    return pictures_[handle - 1].image;
}

const QImage& PictureStore::Image(std::uint32_t handle, double devicePixels) {
    const QImage& own = Image(handle);
    if (handle == 0 || devicePixels <= 1) {
        return own;
    }
    const QImage& doubled = Doubled(pictures_[handle - 1]);
    return doubled.isNull() ? own : doubled;
}

int PictureStore::DoubledDecoded() const {
    return static_cast<int>(std::count_if(doubled_.cbegin(), doubled_.cend(),
                                          [](const QImage& image) { return !image.isNull(); }));
}

const QImage& PictureStore::Doubled(const Picture& picture) {
    auto found = doubled_.find(picture.path);
    if (found == doubled_.end()) {
        const QFileInfo file(picture.path);
        const QString path = file.path() + QLatin1Char('/') + file.completeBaseName() +
                             QStringLiteral("@2x.") + file.suffix();
        QImage image(path);
        // Qt reads "@2x" in a file name as a device pixel ratio of 2; the pictures are
        // drawn pixel by pixel into device rectangles, so the ratio must stay 1.
        image.setDevicePixelRatio(1);
        // A twice-size picture of any other size would be drawn out of shape.
        if (image.size() != picture.image.size() * 2) {
            image = QImage();
        }
        found = doubled_.insert(picture.path, image);
    }
    return found.value();
}

}  // namespace torvella::forms
