// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace torvella {

// The notification service of a desktop, as far as the game uses it.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

  public:
    struct Call {
        QString appName;
        QString appIcon;
        QString summary;
        QVariantMap hints;
    };
    std::vector<Call> calls;

  public slots:
    uint Notify(const QString& appName, uint /*replacesId*/, const QString& appIcon,
                const QString& summary, const QString& /*body*/, const QStringList& /*actions*/,
                const QVariantMap& hints, int /*timeout*/) {
        calls.push_back({appName, appIcon, summary, hints});
        return static_cast<uint>(calls.size());
    }
};

}  // namespace torvella
