// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/DesktopNotifier.h"
#include "tests/desktop/FakeNotifications.h"

namespace torvella {
namespace {

// A session bus of the test's own, so that nothing reaches the developer's desktop. It starts
// no service on demand: the machine's own notification daemon, installed or not, never
// answers in its place.
class DesktopNotifierTest : public ::testing::Test {
  protected:
    // Skips unless dbus-daemon can be found. `--nofork` keeps the daemon a child of `daemon_`, so
    // `kill` in TearDown ends it. `--print-address` writes the bus address as one line on standard
    // output. The loop waits until a whole line has arrived, since output can come in pieces. If
    // the daemon exits first, `waitForReadyRead` returns false and the assertion stops the test.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        ASSERT_TRUE(folder_.isValid());
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=") + WriteConfig(), QStringLiteral("--nofork"),
                       QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
        ASSERT_TRUE(daemon_.waitForStarted());
        while (!daemon_.canReadLine()) {
            ASSERT_TRUE(daemon_.waitForReadyRead());
        }
        // Drops the trailing newline, so the address can be passed straight to `connectToBus`.
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }

    // Qt hands back an existing connection when a name is reused. Dropping both named connections
    // here makes the next test connect afresh to its own new daemon instead of reusing one to this
    // dead bus.
    void TearDown() override {
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("game"));
        daemon_.kill();
        daemon_.waitForFinished();
    }

    // The fake is served over its own connection named "service", apart from the game's.
    // ExportAllSlots makes its `Notify` slot callable over the bus. The object is registered
    // before the name is owned, so any call that reaches the name finds the object.
    void StartService() {
        QDBusConnection service =
            QDBusConnection::connectToBus(address_, QStringLiteral("service"));
        ASSERT_TRUE(service.registerObject(QLatin1String(DesktopNotifier::kPath), &fake_,
                                           QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(QLatin1String(DesktopNotifier::kService)));
    }
    // The address is captured by value. The notifier calls this factory to get its connection, and
    // the no-bus test below shows it does so only once.
    DesktopNotifier GameNotifier() const {
        return DesktopNotifier([address = address_] {
            return QDBusConnection::connectToBus(address, QStringLiteral("game"));
        });
    }

    // Filled from D-Bus calls, which arrive only while the event loop runs. That is why the tests
    // wait with `QTest::qWaitFor` instead of checking at once.
    FakeNotifications fake_;

  private:
    // A session bus whose only folder of services is an empty one of the test's.
    QString WriteConfig() const {
        // The services folder is left empty, so the daemon has nothing to start on demand. The
        // socket goes under the test's temporary folder. Both paths are HTML-escaped because they
        // go into XML. The checks are EXPECT rather than ASSERT because gtest's ASSERT only works
        // in functions returning void.
        const QString services = folder_.filePath(QStringLiteral("services"));
        EXPECT_TRUE(QDir().mkpath(services));
        QString path = folder_.filePath(QStringLiteral("bus.conf"));
        QFile config(path);
        EXPECT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral(
                         "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                         "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/"
                         "busconfig.dtd\">\n"
                         "<busconfig>\n"
                         "  <type>session</type>\n"
                         "  <listen>unix:tmpdir=%1</listen>\n"
                         "  <servicedir>%2</servicedir>\n"
                         "  <policy context=\"default\">\n"
                         "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                         "    <allow eavesdrop=\"true\"/>\n"
                         "    <allow own=\"*\"/>\n"
                         "  </policy>\n"
                         "</busconfig>\n")
                         .arg(folder_.path().toHtmlEscaped(), services.toHtmlEscaped())
                         .toUtf8());
        return path;
    }

    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
};

TEST_F(DesktopNotifierTest, TheLineGoesOutUnderTheGamesNameIconAndDesktopEntry) {
    StartService();
    DesktopNotifier notifier = GameNotifier();
    notifier.Notify(QStringLiteral("BARRACK is built"));
    notifier.Notify(QStringLiteral("CORAL income is now 75"));
    // Runs the event loop until both calls have reached the fake, or for qWaitFor's default five
    // seconds.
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
    // The first line is sent while no one owns the service name. The second goes after
    // StartService.
    DesktopNotifier notifier = GameNotifier();
    notifier.Notify(QStringLiteral("BARRACK is built"));
    StartService();
    notifier.Notify(QStringLiteral("OUTPOST is built"));
    // Returns once any call has arrived. The size check then shows that only the second line got
    // through.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fake_.calls.empty(); }));
    EXPECT_EQ(fake_.calls.size(), 1U);
    EXPECT_EQ(fake_.calls[0].summary, QStringLiteral("OUTPOST is built"));
}

TEST(DesktopNotifierNoBusTest, WithNoBusTheLineGoesNowhere) {
    // Counts how often the notifier asks for a connection.
    int asked = 0;
    DesktopNotifier notifier([&asked] {
        ++asked;
        // A connection made only from a name that was never connected is not connected, so it
        // stands for a missing bus.
        return QDBusConnection(QStringLiteral("no such bus"));
    });
    notifier.Notify(QStringLiteral("BARRACK is built"));
    notifier.Notify(QStringLiteral("WONDER is built"));
    EXPECT_EQ(asked, 1) << "the bus is asked for once";
}

}  // namespace
}  // namespace torvella
