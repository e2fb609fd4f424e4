// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "rules/EconomyHistory.h"
#include "save/SavedGameJson.h"
#include "tests/CaseName.h"
#include "tests/rules/AnyHistory.h"
#include "tests/rules/LongGame.h"
#include "tests/rules/RulesGame.h"

namespace torvella {
namespace {

using MarkKind = EconomyHistory::MarkKind;

// Draws a whole figure, uniform from -5000 to 100000 inclusive, and hands it over as a double.
// Whole values matter: a figure with a fraction is among the damage cases refused below.
double SmallFigure(std::mt19937& random) {
    return static_cast<double>(std::uniform_int_distribution(-5000, 100000)(random));
}

// The figures whose text is longest: the largest doubles, most of them negative.
double LongestFigure(std::mt19937& random) {
    // Two draws follow. The first sets the sign, positive only when random() % 8 is 0. The second
    // picks either max itself (nextafter toward itself returns it unchanged) or the double just
    // below it (nextafter toward 0).
    const double largest = std::numeric_limits<double>::max();
    return (random() % 8 == 0 ? 1 : -1) * std::nextafter(largest, random() % 2 == 0 ? largest : 0);
}

// Those that WithHistory's game no longer lists.
const std::vector<std::int32_t> kBuilt = {1, 4, 6, 7};

// Every game built here has the same buildings and construction job, so only the history differs
// from one case to the next.
SavedGame WithHistory(const EconomyHistory& history) {
    SavedGame game;
    game.Buildings = {2, 5};
    game.Construction = SavedGame::ConstructionJob{3, 1015.0F};
    game.History = history;
    return game;
}

// A history as full as the bounds allow, its figures the longest to write and its times the
// latest the file holds: the largest file the game can write.
EconomyHistory LongestHistory() {
    // A fixed seed makes the drawn history, and so the file's size, the same on every run.
    std::mt19937 random(7U);
    // Asks for exactly the bounds on points and marks, with LongestFigure for every figure and
    // kBuilt as the buildings the marks may name.
    const EconomyHistory drawn = AnyHistory::Make(
        random, EconomyHistory::kMostPoints, EconomyHistory::kMostMarks, LongestFigure, kBuilt);
    // latest is 2^53 ms, the top of the range that "elapsedMs" may hold according to the damage
    // cases below.
    const std::int64_t latest = std::int64_t{1} << 53;
    // One offset moves the whole drawn history so that it ends at latest, keeping the order and
    // spacing of its times. If drawn.Elapsed() were 5000, shift would be 2^53 - 5000, and a point
    // at 5000 would land on 2^53.
    const std::int64_t shift = latest - drawn.Elapsed();
    std::vector<EconomyHistory::Point> points = drawn.Points();
    for (EconomyHistory::Point& point : points) {
        point.at += shift;
    }
    std::vector<EconomyHistory::Mark> marks = drawn.Marks();
    for (EconomyHistory::Mark& mark : marks) {
        mark.at += shift;
        // Built marks keep a count of 1. Every other kind gets the largest int32, the count with
        // the most digits.
        mark.count = mark.kind == MarkKind::Built ? 1 : std::numeric_limits<std::int32_t>::max();
    }
    EconomyHistory::Milestones reached;
    // Every milestone is set to latest, the history's own time, which is the latest a milestone
    // may be without being refused.
    reached.fill(latest);
    return EconomyHistory::FromParts(points, marks, reached, true, latest);
}

TEST(SavedGameJsonHistoryTest, TheLongestHistoryFitsTheFileAndReadsBackAsWritten) {
    const SavedGame game = WithHistory(LongestHistory());
    // gtest streams the message only when the assertion fails, so Fault() is dereferenced only
    // when it holds a value. Checking validity first means a failed round trip below cannot come
    // from an invalid game.
    ASSERT_EQ(game.Fault(), std::nullopt) << game.Fault()->Text();
    const QByteArray text = SavedGameJson::Write(game);
    EXPECT_LE(text.size(), SavedGameJson::kLargestFile);
    const SavedGameJson::Reading reading = SavedGameJson::Read(text);
    ASSERT_TRUE(reading.game.has_value()) << reading.fault.toStdString();
    EXPECT_EQ(*reading.game, game);
    // Writing the game read back must give the very same bytes, so the text depends on the game
    // alone.
    EXPECT_EQ(SavedGameJson::Write(*reading.game), text);
}

TEST(SavedGameJsonHistoryTest, AnyHistoryReadsBackAsWritten) {
    // Fifty seeds. Each draws its counts from 0 up to and including the bounds (the + 1 in the
    // modulus), so empty and full histories can both occur.
    for (unsigned seed = 0; seed < 50; ++seed) {
        std::mt19937 random(seed);
        const SavedGame game = WithHistory(
            AnyHistory::Make(random, random() % (EconomyHistory::kMostPoints + 1),
                             random() % (EconomyHistory::kMostMarks + 1), SmallFigure, kBuilt));
        const SavedGameJson::Reading reading = SavedGameJson::Read(SavedGameJson::Write(game));
        // This compares an optional with the game, so a refused read (nullopt) fails as well. The
        // seed is printed so the case can be replayed.
        ASSERT_EQ(reading.game, game) << seed << ": " << reading.fault.toStdString();
    }
}

// Ten thousand hours of a steady player's game: the file stays small, for the history is
// bounded whatever the game's length and written without blanks.
TEST(SavedGameJsonHistoryTest, ATenThousandHourGameSavesUnder256KB) {
    RulesGame game;
    LongGame::Play(game, 10000);
    const SavedGame taken = game.world.Take();
    const QByteArray text = SavedGameJson::Write(taken);
    // The size goes into the test report as the property "bytes", and onto the console through
    // printf.
    RecordProperty("bytes", static_cast<int>(text.size()));
    std::printf("a 10,000-hour game saves in %lld bytes\n", static_cast<long long>(text.size()));
    // 256 * 1000 bytes, that is 256 KB counted in thousands.
    EXPECT_LT(text.size(), 256 * 1000);
    EXPECT_EQ(SavedGameJson::Read(text).game, taken);
    // The game must have filled more than a quarter of the point bound, so the size above is
    // measured on a history that has grown.
    EXPECT_GT(taken.History.Points().size(), EconomyHistory::kMostPoints / 4);
}

// A game of a format before the histories goes on with one that begins where it is taken up.
TEST(SavedGameJsonHistoryTest, AnOlderFormatReadsWithAHistoryYetToBegin) {
    // Format 1, and format 2 (which adds "paused" and "speed"). Neither has a "history" field, and
    // both must read with EconomyHistory::Partial().
    for (const char* text :
         {R"({"format":1,"stocks":["1","2","3","4"],"incomes":["5","6","7","8"],"buildings":[],)"
          R"("construction":null,"order":null,"nextIncomeInMs":5,"screen":"overview"})",
          R"({"format":2,"stocks":["1","2","3","4"],"incomes":["5","6","7","8"],"buildings":[],)"
          R"("construction":null,"order":null,"nextIncomeInMs":5,"screen":"overview",)"
          R"("paused":false,"speed":2})"}) {
        const SavedGameJson::Reading reading = SavedGameJson::Read(text);
        ASSERT_TRUE(reading.game.has_value()) << reading.fault.toStdString();
        // Streaming text names which of the two formats failed.
        EXPECT_EQ(reading.game->History, EconomyHistory::Partial()) << text;
    }
}

// The text of a game with a small history, changed.
QByteArray SpoiltGame(const std::function<void(QJsonObject&)>& spoil) {
    // Seed 11 with 3 points and 12 marks is fixed, so the times and indices the damage cases
    // expect in their reasons hold on every run.
    std::mt19937 random(11U);
    const SavedGame game = WithHistory(AnyHistory::Make(random, 3, 12, SmallFigure, kBuilt));
    // The written text is parsed, spoilt as JSON, and written back compact. A field written twice
    // cannot be made this way, because QJsonObject keeps one value per key; that case edits the
    // text itself.
    QJsonObject root = QJsonDocument::fromJson(SavedGameJson::Write(game)).object();
    spoil(root);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// The same with its "history" changed.
QByteArray Spoilt(const std::function<void(QJsonObject&)>& spoil) {
    return SpoiltGame([&](QJsonObject& root) {
        // QJsonObject::value returns a copy. Each layer therefore takes the part out, lets the
        // caller change it, and writes it back, or the change would be lost.
        QJsonObject history = root.value("history").toObject();
        spoil(history);
        root["history"] = history;
    });
}

// The same for one of the history's lists.
QByteArray SpoiltList(const QString& name, const std::function<void(QJsonArray&)>& spoil) {
    return Spoilt([&](QJsonObject& history) {
        QJsonArray list = history.value(name).toArray();
        spoil(list);
        history[name] = list;
    });
}

// The same for one item of one of the history's lists.
QByteArray SpoiltItem(const QString& name, qsizetype index,
                      const std::function<void(QJsonArray&)>& spoil) {
    return SpoiltList(name, [&](QJsonArray& list) {
        // Same copy-and-write-back as above, one level deeper: at(index) gives a copy of the item.
        QJsonArray item = list.at(index).toArray();
        spoil(item);
        list[index] = item;
    });
}

// what names the case, text is the spoilt file, and refusal is a part that the reading's fault
// must contain.
struct DamageCase {
    std::string what;
    QByteArray text;
    QString refusal;  // a part of the reason
};

class SavedGameJsonHistoryDamageTest : public ::testing::TestWithParam<DamageCase> {};

// Every damaged text must be refused outright. No game comes back, and reading.newer stays false,
// so the damage is not mistaken for a file of a later format.
TEST_P(SavedGameJsonHistoryDamageTest, IsRefusedWithItsReason) {
    const SavedGameJson::Reading reading = SavedGameJson::Read(GetParam().text);
    EXPECT_FALSE(reading.game.has_value()) << GetParam().text.toStdString();
    EXPECT_FALSE(reading.newer);
    EXPECT_TRUE(reading.fault.contains(GetParam().refusal)) << reading.fault.toStdString();
}

// Each case spoils one part of the same small game and names the part of the reason it must be
// refused with.
INSTANTIATE_TEST_SUITE_P(
    Histories, SavedGameJsonHistoryDamageTest,
    ::testing::Values(
        DamageCase{"a point at the time of the one before",
                   SpoiltList("points",
                              [](QJsonArray& l) {
                                  // Point 1 takes point 0's time, so two points share one time and
                                  // the order rule is broken.
                                  QJsonArray point = l[1].toArray();
                                  point[0] = l[0].toArray()[0];
                                  l[1] = point;
                              }),
                   "history point 1 at 18027 ms"},
        DamageCase{"a lowest above the first",
                   SpoiltItem("points", 2, [](QJsonArray& p) { p[3] = QJsonArray{5, 6, 7}; }),
                   "history point 2, series 2: 5, 6 and 7"},
        DamageCase{"a figure with a fraction",
                   SpoiltItem("points", 0, [](QJsonArray& p) { p[8] = 2.5; }),
                   "\"points\" holds a figure that is not a whole number"},
        DamageCase{"a figure as a text",
                   SpoiltItem("points", 0, [](QJsonArray& p) { p[1] = "100"; }),
                   "\"points\" holds a figure that is not a whole number"},
        DamageCase{"a series of two figures",
                   SpoiltItem("points", 0, [](QJsonArray& p) { p[1] = QJsonArray{1, 2}; }),
                   "neither a figure nor a list of its first, lowest and highest"},
        DamageCase{"a point without its time",
                   SpoiltItem("points", 0, [](QJsonArray& p) { p.removeFirst(); }),
                   "is not its time and 8 series"},
        DamageCase{"a point at a time with a fraction",
                   SpoiltItem("points", 0, [](QJsonArray& p) { p[0] = 0.5; }),
                   "\"points\" is not a whole number"},
        DamageCase{"a point as an object",
                   SpoiltList("points", [](QJsonArray& l) { l[0] = QJsonObject(); }),
                   "\"points\" is not a list"},
        DamageCase{"too many points", SpoiltList("points",
                                                 [](QJsonArray& l) {
                                                     // Copies of point 0 are appended until there are
                                                     // 1025 points. Their times are then renumbered 0 to
                                                     // 1024 so they rise, leaving the count, one past the
                                                     // bound of 1024, as the only fault.
                                                     const QJsonArray first = l.at(0).toArray();
                                                     while (l.size() < 1025) {
                                                         QJsonArray point = first;
                                                         point[0] = l.size();
                                                         l.append(point);
                                                     }
                                                     for (qsizetype i = 0; i < 1025; ++i) {
                                                         QJsonArray point = l[i].toArray();
                                                         point[0] = i;
                                                         l[i] = point;
                                                     }
                                                 }),
                   "1025 points, more than 1024"},
        DamageCase{"an unknown mark kind",
                   SpoiltItem("marks", 0, [](QJsonArray& m) { m[1] = "sold"; }),
                   "a mark's kind is not one of paid, built, raised"},
        DamageCase{"a mark without its count",
                   SpoiltItem("marks", 0, [](QJsonArray& m) { m.removeLast(); }),
                   "is not its time, kind, subject, income and count"},
        DamageCase{"a mark that stands for none",
                   SpoiltItem("marks", 0, [](QJsonArray& m) { m[4] = 0; }),
                   "history mark 0 stands for 0 marks"},
        DamageCase{"marks out of order",
                   SpoiltItem("marks", 1, [](QJsonArray& m) { m[0] = 0; }),
                   "history mark 1 at 0 ms comes before"},
        DamageCase{"a raise to a fraction",
                   SpoiltItem("marks", 0,
                              [](QJsonArray& m) {
                                  // Makes mark 0 a raise whose fourth entry, its income, is 0.25,
                                  // so only the fraction is at fault.
                                  m[1] = "raised";
                                  m[3] = 0.25;
                              }),
                   "\"marks\" holds a figure that is not a whole number"},
        DamageCase{"a milestone as a text",
                   SpoiltList("reached", [](QJsonArray& l) { l[0] = "0"; }),
                   "\"reached\" is not a whole number"},
        DamageCase{"seven milestones", SpoiltList("reached", [](QJsonArray& l) { l.removeLast(); }),
                   "\"reached\" is not a list of 8"},
        DamageCase{"a milestone past the history's time",
                   SpoiltList("reached", [](QJsonArray& l) { l[4] = 9007199254740992.0; }),
                   "milestone 4 at 9007199254740992 ms"},
        DamageCase{"a negative time",
                   Spoilt([](QJsonObject& h) { h["elapsedMs"] = -1; }),
                   "\"elapsedMs\" is not a whole number from 0"},
        DamageCase{"a time past 2^53 ms",
                   Spoilt([](QJsonObject& h) { h["elapsedMs"] = 1e16; }),
                   "\"elapsedMs\" is not a whole number from 0 to 9007199254740992"},
        DamageCase{"whether from a new game as a number",
                   Spoilt([](QJsonObject& h) { h["fromNewGame"] = 1; }),
                   "\"fromNewGame\" is neither true nor false"},
        DamageCase{"a field missing", Spoilt([](QJsonObject& h) { h.remove("marks"); }),
                   "the field \"marks\" of \"history\" is missing"},
        DamageCase{"a field more", Spoilt([](QJsonObject& h) { h["records"] = 1; }),
                   "the field \"records\" of \"history\" is unknown"},
        DamageCase{"a history that is a list",
                   SpoiltGame([](QJsonObject& root) { root["history"] = QJsonArray(); }),
                   "\"history\" is not an object"},
        DamageCase{"a field twice in the history",
                   [] {
                       // An unchanged text is made, then a second "elapsedMs" is inserted 11
                       // characters past the start of "\"history\":{". That string is 11
                       // characters long, so the field lands right after the opening brace.
                       QByteArray text = Spoilt([](QJsonObject&) {});
                       return text.insert(text.indexOf("\"history\":{") + 11,
                                          "\"elapsedMs\":0,");
                   }(),
                   "\"elapsedMs\" is written twice"},
        DamageCase{"format 3 without a history",
                   SpoiltGame([](QJsonObject& root) { root.remove("history"); }),
                   "the field \"history\" is missing"},
        DamageCase{"format 2 with a history",
                   SpoiltGame([](QJsonObject& root) { root["format"] = 2; }),
                   "the field \"history\" is unknown"}),
    tests::CaseName());

}  // namespace
}  // namespace torvella
