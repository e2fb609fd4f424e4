// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

namespace torvella {

// What each picture shows, in a few words, for players who cannot see it.
class PictureWords {
    Q_DECLARE_TR_FUNCTIONS(PictureWords)

  public:
    static QString ConsCenter();
    static QString RessCenter();
    static QString Anemon();
    // Resource 0 to 3.
    static QString Resource(int resource);
    // Building kind 1 to 7.
    static QString Building(int kind);
};

}  // namespace torvella
