// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace torvella {

// The keys of a JSON text as they are written. Qt's parser keeps the last of a key written
// twice, which the game never writes: such a text was changed by hand or damaged.
class JsonKeys {
  public:
    // The first key written twice in one object, unescaped as Qt unescapes it, or nothing.
    // Only for a text that Qt has parsed, so valid JSON.
    static std::optional<QString> Repeated(const QByteArray& text);
};

}  // namespace torvella
