// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "save/RecordsFile.h"
#include "save/RecordsJson.h"
#include "tests/CaseName.h"
#include "tests/save/AsPlayer.h"

namespace torvella {
namespace {

using Times = PlayerRecords::Times;
// Marks a milestone that a game never reached; in a merged list it beats nothing, so the best
// already kept for that milestone stays as it was.
constexpr auto kNotReached = std::nullopt;

// The folder of a saved game, where the records lie beside it.
class RecordsFolder : public ::testing::Test {
  protected:
    // RecordsFile is built from the saved game's path as bytes, and these tests expect it to keep
    // its records beside that path as records.json.
    QByteArray SavedGame() const { return QFile::encodeName(folder.filePath("saved-game.json")); }
    QString RecordsPath() const { return folder.filePath("records.json"); }
    QByteArray Bytes(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    // A failed open fails the test, but ASSERT_TRUE in a void helper only returns from Put, so the
    // calling test goes on.
    void Put(const QString& path, const QByteArray& bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Lists every kind of entry, hidden, system, FIFOs and links included, but not . and .., so a
    // temporary file left behind or a file moved aside always shows.
    QStringList Entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Parses the file afresh with RecordsJson, apart from any RecordsFile. On a fault it fails the
    // test with the reason and returns the bests of empty records.
    Times BestInFile() const {
        const RecordsJson::Reading reading = RecordsJson::Read(Bytes(RecordsPath()));
        EXPECT_TRUE(reading.records.has_value()) << reading.fault.toStdString();
        return reading.records.value_or(PlayerRecords()).Best();
    }

    // A new empty folder for each test, removed along with it at the end.
    QTemporaryDir folder;
};

using RecordsKeptTest = RecordsFolder;

TEST_F(RecordsKeptTest, AcrossGamesEachMilestoneKeepsItsFastestTime) {
    RecordsFile first(SavedGame());
    // With no records file yet, reading gives empty records and no problem.
    EXPECT_EQ(first.Read(), PlayerRecords());
    EXPECT_EQ(first.Problem(), std::nullopt);
    std::vector<std::size_t> beaten;
    EXPECT_EQ(first.Merge({5000, 9000, kNotReached, kNotReached, 100, kNotReached, kNotReached,
                           kNotReached},
                          beaten),
              std::nullopt);
    // Against empty records every reached time is a best: 5000, 9000 and 100, at 0, 1 and 4.
    EXPECT_EQ(beaten, (std::vector<std::size_t>{0, 1, 4}));

    // A second RecordsFile reads what the first one wrote, so the bests outlive the game that set
    // them.
    RecordsFile second(SavedGame());
    EXPECT_EQ(second.Read().Best(), (Times{5000, 9000, kNotReached, kNotReached, 100, kNotReached,
                                           kNotReached, kNotReached}));
    EXPECT_EQ(
        second.Merge({6000, 8000, 7000, kNotReached, 100, kNotReached, kNotReached, kNotReached},
                     beaten),
        std::nullopt);
    // 6000 loses to 5000, 8000 beats 9000, 7000 fills an empty place, and 100 only ties 100, which
    // is not beaten; so only 1 and 2 are reported.
    EXPECT_EQ(beaten, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(BestInFile(),
              (Times{5000, 8000, 7000, kNotReached, 100, kNotReached, kNotReached, kNotReached}));
    // The records are readable and writable by their owner alone, and Entries shows that no
    // temporary or other file stays beside them.
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(RecordsPath()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777U, 0600U);
    EXPECT_EQ(Entries(), QStringList{"records.json"});
}

// Each game read the records at its start; the second to finish takes the first's bests
// from the file, not from what it read then.
TEST_F(RecordsKeptTest, TwoGamesFinishingInTurnLoseNeitherBest) {
    // Both games read the empty records before either merges.
    RecordsFile early(SavedGame());
    RecordsFile late(SavedGame());
    early.Read();
    late.Read();
    std::vector<std::size_t> beaten;
    ASSERT_EQ(late.Merge({1000, kNotReached, kNotReached, kNotReached, kNotReached, kNotReached,
                          kNotReached, kNotReached},
                         beaten),
              std::nullopt);
    // The file now holds 1000 at 0, which early never read. Its 2000 loses to it and its 3000
    // fills 1, so only 1 is reported and the 1000 survives.
    ASSERT_EQ(early.Merge({2000, 3000, kNotReached, kNotReached, kNotReached, kNotReached,
                           kNotReached, kNotReached},
                          beaten),
              std::nullopt);
    EXPECT_EQ(beaten, std::vector<std::size_t>{1});
    EXPECT_EQ(BestInFile(), (Times{1000, 3000, kNotReached, kNotReached, kNotReached, kNotReached,
                                   kNotReached, kNotReached}));
}

TEST_F(RecordsKeptTest, AGameThatBeatsNothingWritesNothing) {
    // Starts non-empty to show that Merge clears the list it is given.
    std::vector<std::size_t> beaten{7};
    // An empty list beats nothing, so no file is created at all.
    EXPECT_EQ(RecordsFile(SavedGame()).Merge({}, beaten), std::nullopt);
    EXPECT_TRUE(beaten.empty());
    EXPECT_EQ(Entries(), QStringList());
}

// A link at the records' path is followed, as the saved game's is: the records are read and
// written where it points, and the link stays.
TEST_F(RecordsKeptTest, ALinkIsFollowedAndStays) {
    ASSERT_TRUE(QDir().mkpath(folder.filePath("synced")));
    const QString target = folder.filePath("synced/mine.json");
    Put(target, RecordsJson::Write(PlayerRecords::FromBest({4000})));
    // A relative link, resolved against the folder holding the link.
    ASSERT_TRUE(QFile::link("synced/mine.json", RecordsPath()));

    RecordsFile records(SavedGame());
    // Target gives the path the link resolves to, as bytes.
    EXPECT_EQ(records.Target(), QFile::encodeName(target));
    EXPECT_EQ(records.Read().Best()[0], 4000);
    std::vector<std::size_t> beaten;
    EXPECT_EQ(records.Merge({3000}, beaten), std::nullopt);
    // The link itself is not replaced by a plain file.
    EXPECT_EQ(QFile::symLinkTarget(RecordsPath()), target);
    EXPECT_EQ(RecordsJson::Read(Bytes(target)).records->Best()[0], 3000);
}

// One damaged file: what names the case, bytes are what lies at the records path, and reason is a
// piece of the problem text.
struct DamagedRecords {
    std::string what;
    QByteArray bytes;
    QString reason;  // a part of the reason the player reads
};

// Wraps a list in an otherwise valid format-1 object; WithBest("[1]") gives {"format": 1, "best":
// [1]}.
QByteArray WithBest(const QByteArray& best) {
    return R"({"format": 1, "best": )" + best + "}";
}

class DamagedRecordsTest : public RecordsFolder,
                           public ::testing::WithParamInterface<DamagedRecords> {};

// Never used, overwritten or deleted: moved aside and told once, and new records start.
TEST_P(DamagedRecordsTest, AreMovedAsideToldAndReplacedByNewRecords) {
    // After the read the damaged bytes sit unchanged under a name beginning
    // records.json.unreadable-, and Problem names both the reason and that new name.
    Put(RecordsPath(), GetParam().bytes);
    RecordsFile records(SavedGame());
    EXPECT_EQ(records.Read(), PlayerRecords());
    const QStringList aside = QDir(folder.path()).entryList({"records.json.unreadable-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(Bytes(folder.filePath(aside.front())), GetParam().bytes);
    ASSERT_TRUE(records.Problem().has_value());
    const QString problem = *records.Problem();
    EXPECT_TRUE(problem.contains(GetParam().reason)) << problem.toStdString();
    EXPECT_TRUE(problem.contains(aside.front())) << problem.toStdString();
    // Not guarded, so a later Merge writes fresh records at the usual path and leaves the
    // moved-aside file as it is.
    EXPECT_FALSE(records.Guarded());

    std::vector<std::size_t> beaten;
    EXPECT_EQ(records.Merge({2500}, beaten), std::nullopt);
    EXPECT_EQ(BestInFile()[0], 2500);
    EXPECT_EQ(Bytes(folder.filePath(aside.front())), GetParam().bytes);
}

// Times are counted from 0, so "time 1" is the second entry. Truncation by left(30) cuts the text
// inside the list. Padding with 5000 spaces keeps the JSON valid but passes 4 KiB. The
// 9007199254740993 case is one that a double cannot hold exactly. The escaped key is caught as a
// second "format" all the same.
INSTANTIATE_TEST_SUITE_P(
    EveryCheck, DamagedRecordsTest,
    ::testing::Values(
        DamagedRecords{"an empty file", "", "not JSON"},
        DamagedRecords{"random bytes", QByteArray::fromHex("8badf00d00ff7e01"), "not JSON"},
        DamagedRecords{"truncated", WithBest("[1, 2, 3, 4, 5, 6, 7, 8]").left(30), "not JSON"},
        DamagedRecords{"a list in place of an object", "[1, 2]", "no JSON object"},
        DamagedRecords{"a file over 4 KiB",
                       WithBest("[1, 2, 3, 4, 5, 6, 7, 8]" + QByteArray(5000, ' ')), "4 KiB"},
        DamagedRecords{"no format", R"({"best": [1, 2, 3, 4, 5, 6, 7, 8]})",
                       "\"format\" is missing"},
        DamagedRecords{"format 0", R"({"format": 0, "best": []})", "\"format\""},
        DamagedRecords{"format as text", R"({"format": "1", "best": []})", "\"format\""},
        DamagedRecords{"format with a fraction", R"({"format": 1.5, "best": []})", "\"format\""},
        DamagedRecords{"no best", R"({"format": 1})", "\"best\" is missing"},
        DamagedRecords{"an unknown field",
                       R"({"format": 1, "best": [1, 2, 3, 4, 5, 6, 7, 8], "cheat": true})",
                       "\"cheat\" is unknown"},
        DamagedRecords{"seven times", WithBest("[1, 2, 3, 4, 5, 6, 7]"), "list of 8 times"},
        DamagedRecords{"nine times", WithBest("[1, 2, 3, 4, 5, 6, 7, 8, 9]"), "list of 8 times"},
        DamagedRecords{"best as an object", WithBest("{}"), "list of 8 times"},
        DamagedRecords{"a time with a fraction", WithBest("[1, 2.5, 3, 4, 5, 6, 7, 8]"),
                       "time 1 of \"best\""},
        DamagedRecords{"a time as text", WithBest(R"([1, 2, "3", 4, 5, 6, 7, 8])"),
                       "time 2 of \"best\""},
        DamagedRecords{"a time as true", WithBest("[1, 2, 3, true, 5, 6, 7, 8]"),
                       "time 3 of \"best\""},
        DamagedRecords{"a time one past the exact doubles",
                       WithBest("[1, 2, 3, 4, 9007199254740993, 6, 7, 8]"), "time 4 of \"best\""},
        DamagedRecords{"a time past every whole number", WithBest("[1e300, 2, 3, 4, 5, 6, 7, 8]"),
                       "time 0 of \"best\""},
        DamagedRecords{"a negative time", WithBest("[1, 2, 3, 4, 5, -6, 7, 8]"),
                       "milestone 5, -6 ms"},
        DamagedRecords{"the best twice",
                       R"({"format": 1, "best": [1, 2, 3, 4, 5, 6, 7, 8], "best": []})",
                       "\"best\" is written twice"},
        DamagedRecords{"the format twice, escaped",
                       R"({"format": 1, "\u0066ormat": 1, "best": [1, 2, 3, 4, 5, 6, 7, 8]})",
                       "\"format\" is written twice"}),
    tests::CaseName());

// make builds the thing at the given records path; reason is a piece of the message expected in
// Problem.
struct OtherThing {
    std::string what;
    std::function<void(const QString& path)> make;
    QString reason;  // a part of the message the player reads
};

class LeftAloneTest : public RecordsFolder, public ::testing::WithParamInterface<OtherThing> {};

// What the game cannot have written, or must not judge, is never opened in a way that could
// wait, moved or replaced, and this game then keeps no records.
TEST_P(LeftAloneTest, IsToldOnceAndNeverWrittenOver) {
    // Entries is taken after the thing exists and before RecordsFile sees it, so any move, removal
    // or new file changes the list.
    GetParam().make(RecordsPath());
    const QStringList before = Entries();
    RecordsFile records(SavedGame());
    EXPECT_EQ(records.Read(), PlayerRecords());
    ASSERT_TRUE(records.Problem().has_value());
    EXPECT_TRUE(records.Problem()->contains(GetParam().reason)) << records.Problem()->toStdString();
    // Guarded records refuse Merge: it returns a fault naming the records path, reports nothing as
    // beaten, and touches no entry.
    EXPECT_TRUE(records.Guarded());

    std::vector<std::size_t> beaten;
    const auto fault = records.Merge({1}, beaten);
    ASSERT_TRUE(fault.has_value());
    EXPECT_TRUE(fault->contains(RecordsPath())) << fault->toStdString();
    EXPECT_TRUE(beaten.empty());
    EXPECT_EQ(Entries(), before);
}

// Format 2 with a field unknown to format 1, to be taken as records from a newer game and not as
// damage.
const QByteArray kNewerRecords = R"({"format": 2, "best": [1], "laps": {}})";

INSTANTIATE_TEST_SUITE_P(
    EveryKind, LeftAloneTest,
    ::testing::Values(OtherThing{"a FIFO",
                                 [](const QString& path) {
                                     // Opening a FIFO to read can wait forever for a writer, so
                                     // the read must not open it that way.
                                     ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600),
                                               0);
                                 },
                                 "it is a FIFO, not a file"},
                      OtherThing{"a folder",
                                 [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
                                 "it is a folder, not a file"},
                      OtherThing{"a link to a folder",
                                 [](const QString& path) {
                                     // The link is followed, so it is told of as a folder.
                                     ASSERT_TRUE(QDir().mkdir(path + ".d"));
                                     ASSERT_TRUE(QFile::link(path + ".d", path));
                                 },
                                 "it is a folder, not a file"},
                      OtherThing{"a newer format",
                                 [](const QString& path) {
                                     QFile file(path);
                                     ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                     file.write(kNewerRecords);
                                 },
                                 "newer version of TORVELLA II"}),
    tests::CaseName());

TEST_F(RecordsKeptTest, ANewerFormatKeepsItsBytes) {
    Put(RecordsPath(), kNewerRecords);
    RecordsFile records(SavedGame());
    records.Read();
    std::vector<std::size_t> beaten;
    // Merge fails, and the newer file keeps every byte.
    EXPECT_TRUE(records.Merge({1}, beaten).has_value());
    EXPECT_EQ(Bytes(RecordsPath()), kNewerRecords);
}

// Told, and the records as they were stay whole.
TEST_F(RecordsKeptTest, AFailedWriteInAReadOnlyFolderIsReported) {
    // The file stays writable by its owner while the folder loses write permission, so the
    // Permission denied fault can only come from a new entry in the folder being refused.
    Put(RecordsPath(), RecordsJson::Write(PlayerRecords::FromBest({4000})));
    ASSERT_TRUE(QFile::setPermissions(RecordsPath(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(
        folder.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const QByteArray savedGame = SavedGame();
    const QByteArray fault = tests::AsPlayer([&savedGame] {
        std::vector<std::size_t> beaten;
        return RecordsFile(savedGame).Merge({3000}, beaten).value_or("<none>").toUtf8();
    });
    // Write permission is given back before the checks, so that the temporary folder can still be
    // removed.
    ASSERT_TRUE(QFile::setPermissions(folder.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_TRUE(fault.contains("Permission denied")) << fault.toStdString();
    // The 4000 stays, since the refused write left the old file whole and nothing new beside it.
    EXPECT_EQ(BestInFile()[0], 4000);
    EXPECT_EQ(Entries(), QStringList{"records.json"});
}

}  // namespace
}  // namespace torvella
