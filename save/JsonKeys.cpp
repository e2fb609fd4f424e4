// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/JsonKeys.h"

#include <QSet>
#include <algorithm>
#include <vector>

namespace torvella {
namespace {

char Unescaped(char escape) {
    switch (escape) {
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return escape;
    }
}

// The JSON string that opens at `at`, unescaped as Qt unescapes a key; `at` moves past it.
QString StringAt(const QByteArray& text, qsizetype& at) {
    constexpr qsizetype kHexDigits = 4;
    QString string;
    for (++at; at < text.size() && text.at(at) != '"';) {
        if (text.at(at) != '\\') {
            const char* plain = text.constData() + at;
            const char* end = std::find_if(plain, text.constData() + text.size(),
                                           [](char c) { return c == '"' || c == '\\'; });
            string += QString::fromUtf8(plain, end - plain);
            at += end - plain;
            continue;
        }
        const char escape = at + 1 < text.size() ? text.at(at + 1) : '\0';
        at += 2;
        if (escape == 'u') {
            string += QChar(text.mid(at, kHexDigits).toUShort(nullptr, 16));
            at += kHexDigits;
        } else {
            string += QChar::fromLatin1(Unescaped(escape));
        }
    }
    ++at;
    return string;
}

}  // namespace

std::optional<QString> JsonKeys::Repeated(const QByteArray& text) {
    // For each open object its keys so far; nothing for an open list.
    std::vector<std::optional<QSet<QString>>> open;
    // Right after an object's brace or a comma in it: a string there is a key of that object.
    bool keyNext = false;
    for (qsizetype at = 0; at < text.size();) {
        const char c = text.at(at);
        if (c == '"') {
            QString string = StringAt(text, at);
            if (keyNext && open.back()->contains(string)) {
                return string;
            }
            if (keyNext) {
                open.back()->insert(string);
            }
            keyNext = false;
            continue;
        }
        if (c == '{' || c == '[') {
            open.emplace_back(c == '{' ? std::optional(QSet<QString>()) : std::nullopt);
        } else if ((c == '}' || c == ']') && !open.empty()) {
            open.pop_back();
        }
        if (c == '{' || c == '[' || c == '}' || c == ']' || c == ',' || c == ':') {
            keyNext = c == '{' || (c == ',' && !open.empty() && open.back().has_value());
        }
        ++at;
    }
    return std::nullopt;
}

}  // namespace torvella
