// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QVariantMap>
#include <vector>

#include "windows/DesktopNotifier.h"

namespace torvella {
namespace {

// The notification service of a desktop, as far as the game uses it.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

  public:
    // One recorded Notify call, holding only the arguments the tests check.
    struct Call {
        QString appName;
        QString appIcon;
        QString summary;
        QVariantMap hints;
    };
    std::vector<Call> calls;

  public slots:
    // Exported to the bus through ExportAllSlots; the id it returns is the call count after
    // pushing, so 1, 2 and so on.
    uint Notify(const QString& appName, uint /*replacesId*/, const QString& appIcon,
                const QString& summary, const QString& /*body*/, const QStringList& /*actions*/,
                const QVariantMap& hints, int /*timeout*/) {
        calls.push_back({appName, appIcon, summary, hints});
        return static_cast<uint>(calls.size());
    }
};

// A session bus of the test's own, so that nothing reaches the developer's desktop.
class DesktopNotifierTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skips the whole test when no dbus-daemon executable is found.
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        // --print-address makes the daemon write its bus address as its first line of output;
        // --nofork keeps it as this QProcess's child so kill() ends it.
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
        ASSERT_TRUE(daemon_.waitForStarted());
        // Waits until a whole line is available; the assertion fails if the daemon writes nothing
        // before waitForReadyRead times out.
        while (!daemon_.canReadLine()) {
            ASSERT_TRUE(daemon_.waitForReadyRead());
        }
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }

    void TearDown() override {
        // Both named connections are dropped before the daemon dies, so the next test's
        // connectToBus with the same names opens fresh connections instead of reusing dead ones.
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("game"));
        daemon_.kill();
        daemon_.waitForFinished();
    }

    void StartService() {
        QDBusConnection service =
            QDBusConnection::connectToBus(address_, QStringLiteral("service"));
        // The fake sits at the notifier's own path and service name, so the notifier reaches it as
        // it would a desktop's service.
        ASSERT_TRUE(service.registerObject(QLatin1String(DesktopNotifier::kPath), &fake_,
                                           QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(QLatin1String(DesktopNotifier::kService)));
    }
    DesktopNotifier GameNotifier() const {
        // The factory captures the address by value and opens the "game" connection only when the
        // notifier calls it.
        return DesktopNotifier([address = address_] {
            return QDBusConnection::connectToBus(address, QStringLiteral("game"));
        });
    }

    FakeNotifications fake_;

  private:
    QProcess daemon_;
    QString address_;
};

TEST_F(DesktopNotifierTest, TheLineGoesOutUnderTheGamesNameIconAndDesktopEntry) {
    StartService();
    DesktopNotifier notifier = GameNotifier();
    notifier.Notify(QStringLiteral("BARRACK is built"));
    notifier.Notify(QStringLiteral("CORAL income is now 75"));
    // Delivery goes through the bus, so the test spins the event loop until both calls arrive or
    // qWaitFor times out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake_.calls.size() == 2; }));
    EXPECT_EQ(fake_.calls[0].summary, QStringLiteral("BARRACK is built"));
    EXPECT_EQ(fake_.calls[1].summary, QStringLiteral("CORAL income is now 75"));
    for (const FakeNotifications::Call& call : fake_.calls) {
        EXPECT_EQ(call.appName, QStringLiteral("TORVELLA II"));
        EXPECT_EQ(call.appIcon, QStringLiteral("org.torvella.TorvellaII"));
        EXPECT_EQ(call.hints.value(QStringLiteral("desktop-entry")).toString(),
                  QStringLiteral("org.torvella.TorvellaII"));
    }
}

// The service that comes later is told what comes later; nothing waited in between.
TEST_F(DesktopNotifierTest, WithNoServiceTheLineGoesNowhereAndNothingWaits) {
    DesktopNotifier notifier = GameNotifier();
    // Sent before any service is registered on the bus.
    notifier.Notify(QStringLiteral("BARRACK is built"));
    StartService();
    notifier.Notify(QStringLiteral("OUTPOST is built"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fake_.calls.empty(); }));
    // Exactly one call arrives: the first notice was dropped, not held back and sent once the
    // service appeared.
    EXPECT_EQ(fake_.calls.size(), 1U);
    EXPECT_EQ(fake_.calls[0].summary, QStringLiteral("OUTPOST is built"));
}

TEST(DesktopNotifierNoBusTest, WithNoBusTheLineGoesNowhere) {
    // Counts how many times the notifier asks the factory for a bus.
    int asked = 0;
    DesktopNotifier notifier([&asked] {
        ++asked;
        // A connection under a name that was never opened is not connected.
        return QDBusConnection(QStringLiteral("no such bus"));
    });
    notifier.Notify(QStringLiteral("BARRACK is built"));
    notifier.Notify(QStringLiteral("WONDER is built"));
    // Two notices but one factory call: after the bus is found missing, the notifier must not ask
    // for it again.
    EXPECT_EQ(asked, 1) << "the bus is asked for once";
}

}  // namespace
}  // namespace torvella

#include "DesktopNotifierTest.moc"
