// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <random>
#include <string>

#include "tests/CaseName.h"
#include "tests/windows/SaveFixture.h"

namespace torvella {
namespace {

// A game with every field set away from its default: four stocks and incomes, two buildings, a
// construction of kind 3 and an order for resource 1, each part filled, a time to the income and
// the construction screen. A round trip that drops or swaps any field shows up against it. Kind 3
// is off the building list {2, 5}, as the reader requires (see the "still on the list" case).
SavedGame Busy() {
    SavedGame game;
    game.Stocks = {"1250", "300", "0", "4075"};
    game.Incomes = {"75", "50", "100", "25"};
    game.Buildings = {2, 5};
    game.Construction = SavedGame::ConstructionJob{3, 1015.0F};
    game.Order = SavedGame::ClownFishOrder{1, 645.0F};
    game.MsToIncome = 12345;
    game.Showing = SavedGame::Screen::Construction;
    return game;
}

// The Busy game as the object the writer makes. Each bad file below starts from it, so it differs
// from a good file in one way only.
QJsonObject BusyObject() {
    return QJsonDocument::fromJson(SavedGameJson::Write(Busy())).object();
}

// Returns the text of the Busy object after one change, made by the caller's lambda on a fresh
// copy each time.
QByteArray Edited(const std::function<void(QJsonObject&)>& edit) {
    QJsonObject root = BusyObject();
    edit(root);
    return QJsonDocument(root).toJson();
}

// Takes root by value, so the change stays in the returned job. The caller must assign it back
// into its own root for it to reach the file.
QJsonObject Job(QJsonObject root, const char* name, const char* field, const QJsonValue& value) {
    QJsonObject job = root[name].toObject();
    job[field] = value;
    return job;
}

TEST(SavedGameJsonTest, WritesAndReadsBackEveryValue) {
    const SavedGameJson::Reading reading = SavedGameJson::Read(SavedGameJson::Write(Busy()));
    ASSERT_TRUE(reading.game.has_value()) << reading.fault.toStdString();
    EXPECT_EQ(*reading.game, Busy());
    // A default game also round-trips, which covers an empty building list and no jobs under way.
    SavedGame fresh;
    EXPECT_EQ(SavedGameJson::Read(SavedGameJson::Write(fresh)).game, fresh);
}

TEST(SavedGameJsonTest, KeepsThePauseAndTheSpeed) {
    // Six cases: not paused and paused, each at x1, x2 and x4, the speeds the reader accepts (x3
    // and x8 are refused below).
    for (const bool paused : {false, true}) {
        for (const int speed : {1, 2, 4}) {
            SavedGame game = Busy();
            game.Paused = paused;
            game.Speed = speed;
            EXPECT_EQ(SavedGameJson::Read(SavedGameJson::Write(game)).game, game)
                << paused << " x" << speed;
        }
    }
}

// The first format knew nothing of the game's time: its games go on at x1, running, their
// history begun where they go on.
TEST(SavedGameJsonTest, AFormat1FileReadsAsAGameAtX1Running) {
    // Drops the three fields a format 1 file lacks. The reader supplies not paused, x1 and a
    // partial history, and keeps all the other Busy values.
    const SavedGameJson::Reading reading = SavedGameJson::Read(Edited([](QJsonObject& r) {
        r["format"] = 1;
        r.remove("paused");
        r.remove("speed");
        r.remove("history");
    }));
    ASSERT_TRUE(reading.game.has_value()) << reading.fault.toStdString();
    SavedGame busy = Busy();
    busy.History = EconomyHistory::Partial();
    EXPECT_EQ(*reading.game, busy);
    EXPECT_FALSE(reading.game->Paused);
    EXPECT_EQ(reading.game->Speed, 1);
}

// Every prefix of the Busy text that stops before the final brace, from 0 bytes up to the byte
// before it. Each must give no game, a reason, and must not be taken for a newer format.
TEST(SavedGameJsonTest, RefusesEveryTruncationAndRandomBytes) {
    const QByteArray whole = SavedGameJson::Write(Busy());
    const qsizetype lastBrace = whole.lastIndexOf('}');
    for (qsizetype length = 0; length < lastBrace; ++length) {
        const SavedGameJson::Reading reading = SavedGameJson::Read(whole.left(length));
        EXPECT_FALSE(reading.game.has_value()) << length;
        EXPECT_FALSE(reading.fault.isEmpty()) << length;
        EXPECT_FALSE(reading.newer) << length;
    }
    // A fixed seed makes a failure repeat. There are 500 samples of 0 to 599 random bytes, and
    // only the absence of a game is checked, not the reason.
    std::mt19937 random(20261213);
    for (int sample = 0; sample < 500; ++sample) {
        QByteArray bytes(static_cast<qsizetype>(random() % 600), '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random());
        }
        EXPECT_FALSE(SavedGameJson::Read(bytes).game.has_value()) << sample;
    }
}

// One damaged file: what describes the case, bytes go to the save path, and reason is a part of
// the message the player must see.
struct BadFile {
    std::string what;
    QByteArray bytes;
    QString reason;
};

class BadFileTest : public SaveFixture, public ::testing::WithParamInterface<BadFile> {};

// The file is checked whole; a bad one is moved aside, never used, overwritten or deleted.
TEST_P(BadFileTest, IsMovedAsideNamedAndNeverUsed) {
    // The file is in place before PlayedGame starts, so it is checked when the game starts, not
    // later.
    WriteFile(SavePath(), GetParam().bytes);
    PlayedGame next(SavePath());
    ASSERT_EQ(next.boxes.size(), 1U);
    const QString& box = next.boxes.front();
    EXPECT_TRUE(box.contains(GetParam().reason)) << box.toStdString();
    // Exactly one file carries the unreadable- suffix. Its name appears in the message and its
    // bytes are the bad file's, unchanged.
    const QStringList aside =
        QDir(saveFolder.path()).entryList({"saved-game.json.unreadable-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(box.contains(aside.front())) << box.toStdString();
    EXPECT_EQ(FileBytes(saveFolder.filePath(aside.front())), GetParam().bytes);
    // The save path is empty after the move, so the title offers no CONTINUE.
    EXPECT_FALSE(QFile::exists(SavePath()));
    EXPECT_EQ(next.TitreWindow().EtiContinue, nullptr);

    // A new game plus one income tick makes a save. The moved-aside file stays as it was, and no
    // .previous is kept, because the bad file was moved rather than replaced.
    Click(next.TitreWindow().EtiNew);
    next.clock.Advance(kIncomeTick);
    next.Settle();
    EXPECT_EQ(FileBytes(saveFolder.filePath(aside.front())), GetParam().bytes);
    EXPECT_FALSE(QFile::exists(SavePath() + ".previous"));
    EXPECT_TRUE(QFile::exists(SavePath()));
}

// The first length bytes of the Busy text. The cases at 20, 150 and 270 name where each cut falls
// in the text the writer makes.
QByteArray Truncated(int length) {
    return SavedGameJson::Write(Busy()).left(length);
}

// The reason is matched as a substring of the message. The pad of 1,100,000 characters exceeds the
// 1024 KiB cap, and the reason names the cap rather than the unknown "pad" field.
INSTANTIATE_TEST_SUITE_P(
    EveryCheck, BadFileTest,
    ::testing::Values(
        BadFile{"an empty file", "", "not JSON"},
        BadFile{"a file over 1 MiB",
                Edited([](QJsonObject& r) { r["pad"] = QString(1100000, 'x'); }), "1024 KiB"},
        BadFile{"random bytes", QByteArray::fromHex("8badf00d00ff7e01"), "not JSON"},
        BadFile{"truncated in a name", Truncated(20), "not JSON"},
        BadFile{"truncated in the buildings", Truncated(150), "not JSON"},
        BadFile{"truncated before the last brace", Truncated(270), "not JSON"},
        BadFile{"a list in place of an object", "[1, 2]", "no JSON object"},
        BadFile{"no format", Edited([](QJsonObject& r) { r.remove("format"); }),
                "\"format\" is missing"},
        BadFile{"format 0", Edited([](QJsonObject& r) { r["format"] = 0; }), "\"format\""},
        BadFile{"format as text", Edited([](QJsonObject& r) { r["format"] = "1"; }), "\"format\""},
        BadFile{"no stocks", Edited([](QJsonObject& r) { r.remove("stocks"); }),
                "\"stocks\" is missing"},
        BadFile{"no incomes", Edited([](QJsonObject& r) { r.remove("incomes"); }),
                "\"incomes\" is missing"},
        BadFile{"no buildings", Edited([](QJsonObject& r) { r.remove("buildings"); }),
                "\"buildings\" is missing"},
        BadFile{"no construction", Edited([](QJsonObject& r) { r.remove("construction"); }),
                "\"construction\" is missing"},
        BadFile{"no order", Edited([](QJsonObject& r) { r.remove("order"); }),
                "\"order\" is missing"},
        BadFile{"no time to the income", Edited([](QJsonObject& r) { r.remove("nextIncomeInMs"); }),
                "\"nextIncomeInMs\" is missing"},
        BadFile{"no screen", Edited([](QJsonObject& r) { r.remove("screen"); }),
                "\"screen\" is missing"},
        BadFile{"an unknown field", Edited([](QJsonObject& r) { r["cheat"] = true; }),
                "\"cheat\" is unknown"},
        BadFile{"stocks as numbers", Edited([](QJsonObject& r) {
                    // The stocks are numbers where texts are required, so the list check fails
                    // although it holds four entries.
                    r["stocks"] = QJsonArray{1, 2, 3, 4};
                }),
                "\"stocks\" is not a list of 4 texts"},
        BadFile{"three incomes", Edited([](QJsonObject& r) {
                    r["incomes"] = QJsonArray{"1", "2", "3"};
                }),
                "\"incomes\" is not a list of 4 texts"},
        BadFile{"a stock the rules cannot hold", Edited([](QJsonObject& r) {
                    // "1e999" is beyond any double, so stock 0 cannot be held and the reason names
                    // its index.
                    r["stocks"] = QJsonArray{"1e999", "0", "0", "0"};
                }),
                "stock 0"},
        BadFile{"buildings as an object",
                Edited([](QJsonObject& r) { r["buildings"] = QJsonObject(); }), "\"buildings\""},
        BadFile{"a building kind with a fraction",
                Edited([](QJsonObject& r) { r["buildings"] = QJsonArray{1.5}; }), "\"buildings\""},
        BadFile{"a building out of the catalogue", Edited([](QJsonObject& r) {
                    // Kind 8 is outside the catalogue; kind 2 alone would be accepted.
                    r["buildings"] = QJsonArray{2, 8};
                }),
                "building kind 8"},
        BadFile{"a building twice", Edited([](QJsonObject& r) {
                    // Kind 2 appears twice; duplicates are refused even when every kind is valid.
                    r["buildings"] = QJsonArray{2, 5, 2};
                }),
                "on the list twice"},
        BadFile{"a construction of a building still on the list", Edited([](QJsonObject& r) {
                    // The construction's kind becomes 5, which is already on the list {2, 5}; a
                    // building cannot be both built and under construction.
                    r["construction"] = Job(r, "construction", "kind", 5);
                }),
                "still on the list"},
        BadFile{"a construction as a number", Edited([](QJsonObject& r) { r["construction"] = 3; }),
                "neither null nor an object"},
        BadFile{"a construction with no fill", Edited([](QJsonObject& r) {
                    // The fill is removed from a copy of the job, and the copy is put back into
                    // root.
                    QJsonObject job = r["construction"].toObject();
                    job.remove("fill");
                    r["construction"] = job;
                }),
                "\"fill\" of \"construction\" is missing"},
        BadFile{"a construction fill past its track", Edited([](QJsonObject& r) {
                    // 6000 lies past the construction track, where Busy's 1015 lies within it.
                    r["construction"] = Job(r, "construction", "fill", 6000);
                }),
                "construction fill"},
        BadFile{"a fill as text",
                Edited([](QJsonObject& r) { r["order"] = Job(r, "order", "fill", "600"); }),
                "\"fill\" is not a number"},
        BadFile{"an order for resource 4",
                Edited([](QJsonObject& r) { r["order"] = Job(r, "order", "resource", 4); }),
                "\"resource\""},
        BadFile{"an order fill past its track",
                Edited([](QJsonObject& r) { r["order"] = Job(r, "order", "fill", 3200); }),
                "order fill"},
        BadFile{"a time to the income over 30 s",
                Edited([](QJsonObject& r) { r["nextIncomeInMs"] = 30001; }), "\"nextIncomeInMs\""},
        BadFile{"a negative time to the income",
                Edited([](QJsonObject& r) { r["nextIncomeInMs"] = -1; }), "\"nextIncomeInMs\""},
        BadFile{"an unknown screen", Edited([](QJsonObject& r) { r["screen"] = "title"; }),
                "\"screen\""},
        BadFile{"no pause", Edited([](QJsonObject& r) { r.remove("paused"); }),
                "\"paused\" is missing"},
        BadFile{"no speed", Edited([](QJsonObject& r) { r.remove("speed"); }),
                "\"speed\" is missing"},
        BadFile{"a pause as a number", Edited([](QJsonObject& r) { r["paused"] = 1; }),
                "\"paused\" is neither true nor false"},
        BadFile{"a speed between the rates", Edited([](QJsonObject& r) { r["speed"] = 3; }),
                "speed x3"},
        BadFile{"a speed past x4", Edited([](QJsonObject& r) { r["speed"] = 8; }), "\"speed\""},
        BadFile{"a speed with a fraction", Edited([](QJsonObject& r) { r["speed"] = 1.5; }),
                "\"speed\""},
        BadFile{"a format 1 file with a pause", Edited([](QJsonObject& r) {
                    // A format 1 file that still carries "paused" is refused as unknown: the
                    // format decides which fields are allowed.
                    r["format"] = 1;
                    r.remove("speed");
                    r.remove("history");
                }),
                "\"paused\" is unknown"}),
    tests::CaseName());

using SavedGameFileTest = SaveFixture;

TEST_F(SavedGameFileTest, TruncatedAtManyLengthsEachIsRefusedAndKept) {
    const QByteArray whole = SavedGameJson::Write(Busy());
    // Lengths 1, 24, 47 and so on, up to three bytes short of the whole text. The folder is
    // emptied each pass, so only one unreadable- file can be found.
    for (qsizetype length = 1; length < whole.size() - 2; length += 23) {
        QDir(saveFolder.path()).removeRecursively();
        QDir().mkpath(saveFolder.path());
        WriteFile(SavePath(), whole.left(length));
        // Each start shows one message and no CONTINUE, and the aside file holds exactly the
        // truncated bytes.
        PlayedGame next(SavePath());
        EXPECT_EQ(next.TitreWindow().EtiContinue, nullptr) << length;
        ASSERT_EQ(next.boxes.size(), 1U) << length;
        const QStringList aside =
            QDir(saveFolder.path()).entryList({"saved-game.json.unreadable-*"}, QDir::Files);
        ASSERT_EQ(aside.size(), 1) << length;
        EXPECT_EQ(FileBytes(saveFolder.filePath(aside.front())), whole.left(length));
    }
}

TEST_F(SavedGameFileTest, AFileOfANewerVersionIsLeftUntouchedAndNeverOverwritten) {
    // A format one past the current one, with a field this version lacks. The reader reports it as
    // newer rather than damaged, so the file is neither moved aside nor overwritten.
    const QByteArray newer = Edited([](QJsonObject& r) {
        r["format"] = SavedGame::kFormatVersion + 1;
        r["harbour"] = "what this version cannot read";
    });
    WriteFile(SavePath(), newer);
    PlayedGame next(SavePath());
    ASSERT_EQ(next.boxes.size(), 1U);
    EXPECT_TRUE(next.boxes.front().contains("newer version")) << next.boxes.front().toStdString();
    EXPECT_EQ(next.TitreWindow().EtiContinue, nullptr);
    Click(next.TitreWindow().EtiNew);
    next.clock.Advance(kIncomeTick);
    // Closing the stage after an income tick gives the game every chance to save. The file keeps
    // its bytes, and the folder gains no .previous or aside file.
    next.game.GameStage().close();
    EXPECT_EQ(FileBytes(SavePath()), newer);
    EXPECT_EQ(QDir(saveFolder.path()).entryList(QDir::Files), QStringList{"saved-game.json"});
    EXPECT_EQ(next.boxes.size(), 1U) << "the start said it all";
}

// A folder that cannot be written stops nothing: one message, then silent attempts.
TEST_F(SavedGameFileTest, AnUnwritableFolderIsReportedOnceAndPlayGoesOn) {
    // A plain file named blocker sits where the folder must be, so nothing under blocker/ can be
    // made.
    WriteFile(saveFolder.filePath("blocker"), "a file where the folder should be");
    const QString path = saveFolder.filePath("blocker/saved-game.json");
    PlayedGame next(path);
    Click(next.TitreWindow().EtiNew);
    next.clock.Advance(kIncomeTick);
    next.Settle();
    // The first failed save gives one message naming the path and saying it cannot be made.
    ASSERT_EQ(next.boxes.size(), 1U);
    EXPECT_TRUE(next.boxes.front().contains(path)) << next.boxes.front().toStdString();
    EXPECT_TRUE(next.boxes.front().contains("cannot be made")) << next.boxes.front().toStdString();
    // A second failed save adds no message. Stock 0 rises by 50 each income tick: 200 after the
    // second tick here, 250 after the third.
    next.clock.Advance(kIncomeTick);
    next.Settle();
    EXPECT_EQ(next.boxes.size(), 1U);
    EXPECT_EQ(next.BarWindow().EtiRess[0]->Text(), "200");

    // Removing the blocker lets the next save make the folder and the file. It succeeds without a
    // new message, and the game has not ended.
    QFile::remove(saveFolder.filePath("blocker"));
    next.clock.Advance(kIncomeTick);
    next.Settle();
    const auto saved = SavedGameJson::Read(FileBytes(path)).game;
    ASSERT_TRUE(saved.has_value()) << "the next save tries again";
    EXPECT_EQ(saved->Stocks[0], "250");
    EXPECT_EQ(next.boxes.size(), 1U);
    EXPECT_TRUE(next.ends.empty());
}

}  // namespace
}  // namespace torvella
