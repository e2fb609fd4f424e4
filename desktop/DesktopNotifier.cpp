// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/DesktopNotifier.h"

#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#include <utility>

namespace torvella {
namespace {

// The server's own choice of how long the notification stays.
constexpr int kServerTimeout = -1;

}  // namespace

DesktopNotifier::DesktopNotifier(std::function<QDBusConnection()> bus) : connect_(std::move(bus)) {}

void DesktopNotifier::Notify(const QString& summary) {
    if (!bus_) {
        bus_ = connect_();
    }
    if (!bus_->isConnected()) {
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                       QLatin1String(kService), QStringLiteral("Notify"));
    // The icon is the installed theme icon of the desktop entry's name.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QLatin1String(kDesktopEntry)}};
    call << QLatin1String(kAppName) << 0U << QLatin1String(kDesktopEntry) << summary << QString()
         << QStringList() << hints << kServerTimeout;
    // Sent without waiting for the reply, which only names the notification.
    bus_->send(call);
}

}  // namespace torvella
