// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QString>
#include <functional>
#include <optional>

namespace torvella {

// Tells the desktop's notification service (org.freedesktop.Notifications) a line, under
// the game's name and icon. The message is sent and never waited for: with no bus or no
// service the line goes nowhere, and the game neither stops nor complains.
class DesktopNotifier {
  public:
    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    static constexpr const char* kAppName = "TORVELLA II";
    static constexpr const char* kDesktopEntry = "org.torvella.TorvellaII";

    // bus: the bus to use, asked for at the first line only, so that a game that never
    // notifies never connects (QDBusConnection::sessionBus in the program).
    explicit DesktopNotifier(std::function<QDBusConnection()> bus);

    void Notify(const QString& summary);

  private:
    std::function<QDBusConnection()> connect_;
    std::optional<QDBusConnection> bus_;
};

}  // namespace torvella
