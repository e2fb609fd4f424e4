// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <functional>
#include <string>

#include "tests/CaseName.h"
#include "tests/windows/SaveFixture.h"

namespace torvella {
namespace {

// What lies at the save path when the game starts, made by the test.
struct NotAFile {
    std::string what;
    // Makes it at the path; returns false when this system cannot.
    std::function<bool(const QString& path)> make;
    // The words the player reads.
    QString kind;
};

bool MakeSocket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (static_cast<std::size_t>(name.size()) >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

class NotAFileTest : public SaveFixture, public ::testing::WithParamInterface<NotAFile> {};

// Told at the start, never opened in a way that waits, never moved, never replaced; the game
// is played without saving, with nothing more to say.
TEST_P(NotAFileTest, IsToldAndLeftAsItIsAndTheGamePlaysWithoutSaving) {
    const QString path = saveFolder.filePath("saved-game.json");
    ASSERT_TRUE(GetParam().make(path));
    const QFileInfo before(path);
    const QStringList around =
        QDir(saveFolder.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);

    PlayedGame next(path);
    ASSERT_EQ(next.boxes.size(), 1U);
    const QString& box = next.boxes.front();
    EXPECT_TRUE(box.contains(path)) << box.toStdString();
    EXPECT_TRUE(box.contains(GetParam().kind)) << box.toStdString();
    EXPECT_TRUE(box.contains("played without saving")) << box.toStdString();
    EXPECT_EQ(next.TitreWindow().EtiContinue, nullptr);

    Click(next.TitreWindow().EtiNew);
    next.clock.Advance(kIncomeTick);
    next.runtime.End();
    next.Settle();
    EXPECT_EQ(next.boxes.size(), 1U) << next.boxes.back().toStdString();
    const QFileInfo after(path);
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(after.lastModified(), before.lastModified());
    EXPECT_EQ(QDir(saveFolder.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
              around);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, NotAFileTest,
    ::testing::Values(NotAFile{"a folder with a file in it",
                               [](const QString& path) {
                                   QFile inside(path + "/keep.txt");
                                   return QDir().mkpath(path) &&
                                          inside.open(QIODevice::WriteOnly) &&
                                          inside.write("the player's") == 12;
                               },
                               "a folder"},
                      NotAFile{"a FIFO with no writer",
                               [](const QString& path) {
                                   return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
                               },
                               "a FIFO"},
                      NotAFile{"a socket", MakeSocket, "a socket"},
                      NotAFile{"a link to a device",
                               [](const QString& path) { return QFile::link("/dev/null", path); },
                               "a device"}),
    tests::CaseName());

using SavedGameLinkTest = SaveFixture;

// A damaged file at the end of more links than the system follows cannot be read; what lies
// at the path is a link, not the file, so it is neither moved aside nor ever written over,
// and the game says so once.
TEST_F(SavedGameLinkTest, ADamagedFileBeyondTooManyLinksIsLeftAsItIs) {
    const QString damaged = saveFolder.filePath("damaged.json");
    WriteFile(damaged, "{ not a saved game");
    QString path = damaged;
    for (int link = 0; link < 41; ++link) {
        const QString name = saveFolder.filePath(QStringLiteral("link-%1").arg(link));
        ASSERT_TRUE(QFile::link(QFileInfo(path).fileName(), name));
        path = name;
    }

    PlayedGame next(path);
    ASSERT_EQ(next.boxes.size(), 1U);
    EXPECT_TRUE(next.boxes.front().contains("will not be saved over it"))
        << next.boxes.front().toStdString();
    Click(next.TitreWindow().EtiNew);
    next.clock.Advance(kIncomeTick);
    next.runtime.End();
    next.Settle();
    EXPECT_EQ(next.boxes.size(), 1U) << next.boxes.back().toStdString();
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(FileBytes(damaged), "{ not a saved game");
}

// The link stays a link, to the same target, which gets the game; nothing is left beside the
// link, and what the game keeps besides lies beside the target.
TEST_F(SavedGameLinkTest, TheGameIsReadAndWrittenThroughTheLink) {
    const QString elsewhere = saveFolder.filePath("synced/saved-game.json");
    const QString link = saveFolder.filePath("saved-game.json");
    ASSERT_TRUE(QDir().mkpath(saveFolder.filePath("synced")));
    {
        PlayedGame first(elsewhere);
        Click(first.TitreWindow().EtiNew);
        first.clock.Advance(kIncomeTick);
        first.runtime.End();
    }
    ASSERT_TRUE(QFile::link("synced/saved-game.json", link));

    PlayedGame next(link);
    EXPECT_TRUE(next.boxes.empty());
    ASSERT_NE(next.TitreWindow().EtiContinue, nullptr);
    Click(next.TitreWindow().EtiNew);
    next.clock.Advance(kIncomeTick);
    next.runtime.End();
    next.Settle();

    EXPECT_EQ(QFileInfo(link).symLinkTarget(), QFileInfo(elsewhere).absoluteFilePath());
    const auto saved = SavedGameJson::Read(FileBytes(elsewhere)).game;
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Stocks, (Ledger::Texts{"150", "250", "150", "75"})) << "the new game";
    EXPECT_TRUE(QFile::exists(elsewhere + ".previous")) << "the game it replaced";
    EXPECT_EQ(QDir(saveFolder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
              QStringList{"saved-game.json"});
    EXPECT_EQ(QDir(saveFolder.filePath("synced")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"saved-game.json", "saved-game.json.previous"}));
}

// A link to a file not made yet makes that file; a bad file behind a link is moved aside
// beside it, and the link stays.
TEST_F(SavedGameLinkTest, ALinkToNothingYetOrToABadFileStaysALink) {
    const QString link = saveFolder.filePath("saved-game.json");
    const QString target = saveFolder.filePath("elsewhere.json");
    ASSERT_TRUE(QFile::link("elsewhere.json", link));
    {
        PlayedGame first(link);
        EXPECT_TRUE(first.boxes.empty());
        Click(first.TitreWindow().EtiNew);
        first.clock.Advance(kIncomeTick);
        first.runtime.End();
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(SavedGameJson::Read(FileBytes(target)).game.has_value());

    WriteFile(target, "not a game");
    PlayedGame next(link);
    ASSERT_EQ(next.boxes.size(), 1U);
    EXPECT_TRUE(next.boxes.front().contains(target + ".unreadable-"))
        << next.boxes.front().toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// Bytes that are no text in the system's encoding still name the file they name, not
// another one made of replacement characters.
TEST_F(SavedGameLinkTest, APathThatIsNotUtf8NamesThatVeryFile) {
    const QByteArray folder = QFile::encodeName(saveFolder.path());
    const QByteArray path = folder + "/caf\xe9-\xff.json";
    ManualAlarm clock;
    forms::Runtime runtime([](int) {});
    std::vector<QString> boxes;
    runtime.SetMessageBoxObserver([&boxes](const QString& text) { boxes.push_back(text); });
    ScriptedRandom random;
    {
        Game game(runtime, clock, random, path);
        game.Start();
        runtime.Dispatch([&runtime] { runtime.Forms().Get<Titre>("Titre").EtiNew_Click(); });
        runtime.End();
    }
    EXPECT_TRUE(boxes.empty());
    struct stat status {};
    EXPECT_EQ(::stat(path.constData(), &status), 0) << "the very bytes name the file";
    DIR* entries = ::opendir(folder.constData());
    ASSERT_NE(entries, nullptr);
    QByteArrayList names;
    while (const dirent* entry = ::readdir(entries)) {
        names << entry->d_name;
    }
    ::closedir(entries);
    names.removeAll(".");
    names.removeAll("..");
    EXPECT_EQ(names, QByteArrayList{"caf\xe9-\xff.json"}) << "nothing else is made";
}

}  // namespace
}  // namespace torvella
