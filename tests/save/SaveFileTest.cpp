// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "save/SaveFile.h"

namespace torvella {
namespace {

QByteArray Read(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

TEST(SaveFileTest, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    const QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath("deeper/saved-game.json"));
    EXPECT_EQ(SaveFile::Write(path, "first"), std::nullopt) << "the folder is made";
    EXPECT_EQ(SaveFile::Write(path, "second, longer"), std::nullopt);
    EXPECT_EQ(SaveFile::Write(path, "3rd"), std::nullopt);
    EXPECT_EQ(Read(path), "3rd");
    EXPECT_EQ(QDir(folder.filePath("deeper")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"saved-game.json"});
}

// A temporary file of this process's id left longer than the save (a write that stopped
// midway, or another process of the same id before) leaves nothing of itself in the save.
TEST(SaveFileTest, ALongerLeftoverTemporaryOfTheSameProcessIdLeavesNoTail) {
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath("saved-game.json"));
    QFile leftover(QFile::decodeName(path + ".tmp-" + QByteArray::number(::getpid())));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write(QByteArray(4096, 'x'));
    leftover.close();
    ASSERT_FALSE(SaveFile::Write(path, "short").has_value());
    EXPECT_EQ(Read(path), "short");
}

TEST(SaveFileTest, AFailedWriteSaysWhyAndLeavesTheOldFile) {
    const QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath("saved-game.json"));
    ASSERT_EQ(SaveFile::Write(path, "old"), std::nullopt);
    // A folder in the way of the rename.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("blocked.json/inside")));
    const auto fault = SaveFile::Write(QFile::encodeName(folder.filePath("blocked.json")), "new");
    ASSERT_TRUE(fault.has_value());
    EXPECT_TRUE(fault->contains("renaming")) << fault->toStdString();
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"saved-game.json"});
}

// The id of a process that has ended.
QString GoneProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return QString::number(child);
}

// A writer killed in the middle of a save leaves its temporary file behind.
// A name that would be a pattern must not reach the files of another name.
TEST(SaveFileTest, RemovesOnlyTheTemporaryFilesOfWritersThatAreGone) {
    const QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath("saved-game?.json"));
    const QString gone = GoneProcess();
    const QString running = QString::number(::getpid());
    QStringList kept = {"saved-game1.json.tmp-" + gone, "saved-game?.json",
                        "saved-game?.json.tmp-" + running, "saved-game?.json.tmp-0" + gone,
                        "saved-game?.json.tmp-x"};
    kept.sort();
    for (const QString& name : kept + QStringList{"saved-game?.json.tmp-" + gone}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    SaveFile::RemoveLeftovers(path);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), kept);
}

}  // namespace
}  // namespace torvella
