// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace torvella {
namespace {

// A game of its own process on the saved game, ended by closing its input or by a kill.
class Holder {
  public:
    explicit Holder(const QString& path) {
        process_.start(TORVELLA_SAVE_HOLDER, {path});
        EXPECT_TRUE(process_.waitForStarted());
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    ~Holder() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    qint64 Id() const { return process_.processId(); }
    QString Line() {
        while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
        }
        return QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    void End() {
        process_.closeWriteChannel();
        EXPECT_TRUE(process_.waitForFinished());
        EXPECT_EQ(process_.exitCode(), 0);
    }
    void Kill() {
        process_.kill();
        process_.waitForFinished();
    }

  private:
    QProcess process_;
};

TEST(SaveClaimTest, OfTwoProcessesOnOneFileOnlyOnePlaysWithIt) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("saved-game.json");
    auto first = std::make_unique<Holder>(path);
    ASSERT_EQ(first->Line(), "playing");

    {
        Holder second(path);
        const QString box = second.Line();
        EXPECT_TRUE(box.startsWith("box: The saved game " + path)) << box.toStdString();
        EXPECT_TRUE(box.contains(
            QStringLiteral("another TORVELLA II is playing with it (process %1").arg(first->Id())))
            << box.toStdString();
        EXPECT_EQ(second.Line(), "playing");
        second.End();
    }
    EXPECT_FALSE(QFile::exists(path)) << "the second game wrote nothing";

    first->End();
    ASSERT_TRUE(QFile::exists(path)) << "the first game's last save";
    first = std::make_unique<Holder>(path);
    EXPECT_EQ(first->Line(), "playing") << "free once the first game ended";

    // A game killed where it stood leaves its lock behind; nobody runs it any more.
    first->Kill();
    Holder next(path);
    EXPECT_EQ(next.Line(), "playing");
    next.End();
}

}  // namespace
}  // namespace torvella
