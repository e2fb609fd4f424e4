// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/GamePictures.h"

#include <QString>

namespace torvella {

std::uint32_t GamePictures::Load(forms::Runtime& runtime, const char* name) {
    return runtime.Pictures().Load(QStringLiteral(":/assets/") + QString::fromLatin1(name));
}

}  // namespace torvella
