// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/GamePictures.h"

#include <QString>

namespace torvella {

std::uint32_t GamePictures::Load(forms::Runtime& runtime, const GameArt::Picture& picture) {
    return runtime.Pictures().Load(QStringLiteral(":/assets/") +
                                   QString::fromLatin1(picture.fileName));
}

}  // namespace torvella
