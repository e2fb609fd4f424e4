// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string>

#include "save/SaveFile.h"
#include "tests/CaseName.h"
#include "tests/save/FailingFlush.h"

namespace torvella {
namespace {

using tests::FailingFlush;

struct FailedFlushCase {
    std::string what;
    FailingFlush::Target failing;
    // The step the reason names.
    const char* step;
    // Whether the new bytes are in the file after all: the folder is flushed after the
    // rename, and then only the rename may be lost in a power cut.
    bool replaced;
};

class SaveFileFailedFlushTest : public ::testing::TestWithParam<FailedFlushCase> {
  protected:
    static QByteArray FileBytes(const QByteArray& path) {
        QFile file(QFile::decodeName(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    const QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath("saved-game.json"));
};

// Longer than the new game, and with a NUL and line ends, so that any mix shows.
QByteArray FlushTestOldGame() {
    QByteArray game;
    for (int line = 0; game.size() < 8000; ++line) {
        game += "{\"line\": " + QByteArray::number(line) + "}\r\n" + '\0';
    }
    return game;
}

TEST_P(SaveFileFailedFlushTest, IsToldWithTheSystemsReasonAndTheNextSaveSucceeds) {
    const QByteArray oldGame = FlushTestOldGame();
    const QByteArray newGame = "{\"line\": \"new\"}";
    ASSERT_EQ(SaveFile::Write(path, oldGame), std::nullopt);

    std::optional<QString> fault;
    {
        const FailingFlush failing(GetParam().failing);
        fault = SaveFile::Write(path, newGame);
        EXPECT_TRUE(failing.Delivered()) << "the save never flushed it";
    }
    const QByteArray saved = FileBytes(path);
    EXPECT_TRUE(saved == (GetParam().replaced ? newGame : oldGame))
        << "the saved file holds "
        << (saved == oldGame   ? "the old game"
            : saved == newGame ? "the new game"
                               : "neither game");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"saved-game.json"})
        << "no temporary file is left";
    ASSERT_TRUE(fault.has_value()) << "a failed flush was taken for a save";
    const QString reason = fault.value_or(QString());
    EXPECT_TRUE(reason.contains(GetParam().step)) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QString::fromLocal8Bit(std::strerror(EIO))))
        << reason.toStdString();

    EXPECT_EQ(SaveFile::Write(path, "next"), std::nullopt) << "the game tries again";
    EXPECT_EQ(FileBytes(path), "next");
}

INSTANTIATE_TEST_SUITE_P(
    EachFlush, SaveFileFailedFlushTest,
    ::testing::Values(FailedFlushCase{"the temporary file", FailingFlush::Target::RegularFile,
                                      "flushing to the disk", false},
                      FailedFlushCase{"the folder after the rename", FailingFlush::Target::Folder,
                                      "flushing the folder to the disk", true}),
    tests::CaseName());

}  // namespace
}  // namespace torvella
