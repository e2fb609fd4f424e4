// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Identity.h"

#include <QGuiApplication>

#include "assets/GameArt.h"

namespace torvella {

void Identity::Declare() {
    QCoreApplication::setApplicationName(QStringLiteral("torvella"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TORVELLA_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("TORVELLA II"));
    // Wayland takes it as the app id; desktops match it to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.torvella.TorvellaII"));
}

QIcon Identity::WindowIcon() {
    QIcon icon;
    for (const int size : GameArt::kIconSizes) {
        if (size > GameArt::kLargestWindowIcon) {
            continue;
        }
        icon.addFile(QStringLiteral(":/assets/icons/hicolor/%1x%1/apps/org.torvella.TorvellaII.png")
                         .arg(size),
                     QSize(size, size));
    }
    return icon;
}

}  // namespace torvella
