// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/PictureStore.h"

namespace torvella::forms {

// Each resource path is decoded only once and kept in decoded_, but every call appends a new entry
// to images_, so loading one path twice gives two handles. The handle is the new size of images_,
// so the first load returns 1.
std::uint32_t PictureStore::Load(const QString& resourcePath) {
    auto found = decoded_.find(resourcePath);
    if (found == decoded_.end()) {
        QImage image(resourcePath);
        if (image.isNull()) {
            qFatal("PictureStore: the picture %s is missing", qPrintable(resourcePath));
        }
        found = decoded_.insert(resourcePath, image);
    }
    images_.push_back(found.value());
    return static_cast<std::uint32_t>(images_.size());
}

// Handle n maps to images_[n - 1]; handle 0 returns one shared null image instead of stopping the
// program.
const QImage& PictureStore::Image(std::uint32_t handle) const {
    static const QImage kEmpty;
    if (handle == 0) {
        return kEmpty;
    }
    if (handle > images_.size()) {
        qFatal("PictureStore: no picture has handle %u", handle);
    }
    return images_[handle - 1];
}

}  // namespace torvella::forms
