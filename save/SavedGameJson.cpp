// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/SavedGameJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "save/JsonKeys.h"

namespace torvella {
namespace {

// Format 1 lacks the game's time: such a game goes on at x1, running.
const QStringList kFieldsOfFormat1 = {"format",       "stocks", "incomes",        "buildings",
                                      "construction", "order",  "nextIncomeInMs", "screen"};
// Format 2 lacks the economy's history: such a game's begins where it goes on.
const QStringList kFieldsOfFormat2 = kFieldsOfFormat1 + QStringList{"paused", "speed"};
// Each format's fields are those of the one before plus its own, so Game can demand exactly one
// list per version.
const QStringList kFields = kFieldsOfFormat2 + QStringList{"history"};
// A name's index is the SavedGame::Screen value: ScreenNamed casts the index to the enum, and
// Write indexes the list with the enum, so the order here must follow the enum's.
const QStringList kScreens = {"overview", "construction", "ressource"};
// The history object must hold all of these and nothing else.
const QStringList kHistoryFields = {"fromNewGame", "elapsedMs", "points", "marks", "reached"};
// By EconomyHistory::MarkKind.
const QStringList kMarkKinds = {"paid", "built", "raised"};
// Times past 2^53 ms (285,000 years) would not be whole JSON numbers.
constexpr double kLatestMs = 9007199254740992.0;
// The bounds of a 32-bit signed integer, given as doubles for Whole.
constexpr double kLowestInt32 = -2147483648.0;
constexpr double kHighestInt32 = 2147483647.0;
// A mark: its time, kind, subject, income and count.
constexpr qsizetype kMarkSize = 5;

// A refusal, with the reason the player reads.
class Refusal : public std::runtime_error {
  public:
    // The reason travels as the UTF-8 bytes of toStdString, and Read turns them back with
    // fromStdString.
    explicit Refusal(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// where follows the quoted name in the message, for example " of \"history\""; it is empty for the
// top-level object.
QJsonValue Field(const QJsonObject& object, const QString& name, const QString& where) {
    if (!object.contains(name)) {
        throw Refusal(SavedGameJson::tr("the field \"%1\"%2 is missing").arg(name, where));
    }
    return object.value(name);
}

// Refuses at the first key, in the order keys() gives, that is not among names.
void OnlyFields(const QJsonObject& object, const QStringList& names, const QString& where) {
    for (const QString& key : object.keys()) {
        if (!names.contains(key)) {
            throw Refusal(SavedGameJson::tr("the field \"%1\"%2 is unknown").arg(key, where));
        }
    }
}

// A whole JSON number between the bounds, checked before any conversion.
std::int64_t Whole(const QJsonValue& value, const QString& name, double low, double high) {
    // Example: 3 passes; 2.5 fails the whole-number test; the text "3" fails isDouble; 5 with
    // bounds 1 to 4 fails the range. Both bounds are inclusive, and the message prints them
    // without decimals, as "from 1 to 4".
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!value.isDouble() || !std::isfinite(number) || number != std::trunc(number) ||
        number < low || number > high) {
        throw Refusal(SavedGameJson::tr("\"%1\" is not a whole number from %2 to %3")
                          .arg(name)
                          .arg(low, 0, 'f', 0)
                          .arg(high, 0, 'f', 0));
    }
    return static_cast<std::int64_t>(number);
}

// Any finite number whose size fits a float is accepted. No range is checked here, and narrowing
// to float may round.
float Fill(const QJsonValue& value, const QString& name) {
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!value.isDouble() || !std::isfinite(number) ||
        std::fabs(number) > std::numeric_limits<float>::max()) {
        throw Refusal(SavedGameJson::tr("\"%1\" is not a number").arg(name));
    }
    return static_cast<float>(number);
}

// Exactly Ledger::kResources strings, each kept as its UTF-8 bytes.
Ledger::Texts Figures(const QJsonValue& value, const QString& name) {
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != static_cast<qsizetype>(Ledger::kResources)) {
        throw Refusal(SavedGameJson::tr("\"%1\" is not a list of 4 texts").arg(name));
    }
    Ledger::Texts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QJsonValue text = array.at(static_cast<qsizetype>(i));
        if (!text.isString()) {
            throw Refusal(SavedGameJson::tr("\"%1\" is not a list of 4 texts").arg(name));
        }
        texts[i] = text.toString().toStdString();
    }
    return texts;
}

// Any number of kinds, none included, each a whole 32-bit number.
std::vector<std::int32_t> Buildings(const QJsonValue& value) {
    if (!value.isArray()) {
        throw Refusal(SavedGameJson::tr("\"buildings\" is not a list"));
    }
    std::vector<std::int32_t> kinds;
    for (const QJsonValue kind : value.toArray()) {
        kinds.push_back(
            static_cast<std::int32_t>(Whole(kind, "buildings", -2147483648.0, 2147483647.0)));
    }
    return kinds;
}

// A job is null when none is under way, or an object of exactly its two fields.
std::optional<QJsonObject> Job(const QJsonValue& value, const QString& name,
                               const QStringList& fields) {
    // Only the presence of the fields is checked here; the caller checks their values.
    if (value.isNull()) {
        return std::nullopt;
    }
    if (!value.isObject()) {
        throw Refusal(SavedGameJson::tr("\"%1\" is neither null nor an object").arg(name));
    }
    QJsonObject job = value.toObject();
    const QString where = SavedGameJson::tr(" of \"%1\"").arg(name);
    OnlyFields(job, fields, where);
    for (const QString& field : fields) {
        Field(job, field, where);
    }
    return job;
}

// toString gives an empty text for a value that is not a string, so it finds no screen. isString
// is still tested so that no other value can pass.
SavedGame::Screen ScreenNamed(const QJsonValue& value) {
    const qsizetype index = kScreens.indexOf(value.toString());
    if (!value.isString() || index < 0) {
        throw Refusal(SavedGameJson::tr("\"screen\" is not one of %1").arg(kScreens.join(", ")));
    }
    return static_cast<SavedGame::Screen>(index);
}

bool Boolean(const QJsonValue& value, const QString& name) {
    if (!value.isBool()) {
        throw Refusal(SavedGameJson::tr("\"%1\" is neither true nor false").arg(name));
    }
    return value.toBool();
}

// Any whole number a double holds: a figure of the economy.
double Figure(const QJsonValue& value, const QString& name) {
    // Unlike Whole there is no range: 1e20 is accepted, and the figure stays a double.
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!value.isDouble() || !std::isfinite(number) || number != std::trunc(number)) {
        throw Refusal(
            SavedGameJson::tr("\"%1\" holds a figure that is not a whole number").arg(name));
    }
    return number;
}

QJsonArray List(const QJsonValue& value, const QString& name) {
    if (!value.isArray()) {
        throw Refusal(SavedGameJson::tr("\"%1\" is not a list").arg(name));
    }
    return value.toArray();
}

// A series is one figure when it stood still over the point's span, or its first, lowest and
// highest figures.
EconomyHistory::Span Span(const QJsonValue& value) {
    // A bare figure stands for a series that stood still, so its first, lowest and highest figures
    // are all that figure. Otherwise exactly three figures are needed.
    if (!value.isArray()) {
        const double figure = Figure(value, "points");
        return {figure, figure, figure};
    }
    const QJsonArray span = value.toArray();
    if (span.size() != 3) {
        throw Refusal(SavedGameJson::tr(
            "a series of \"points\" is neither a figure nor a list of its first, lowest and "
            "highest figures"));
    }
    return {Figure(span.at(0), "points"), Figure(span.at(1), "points"),
            Figure(span.at(2), "points")};
}

// A point is its time, from 0 to 2^53 ms, then one span per series, so the list must hold one more
// element than there are series.
EconomyHistory::Point Point(const QJsonValue& value) {
    const QJsonArray array = List(value, "points");
    EconomyHistory::Point point;
    if (array.size() != 1 + static_cast<qsizetype>(point.series.size())) {
        throw Refusal(SavedGameJson::tr("a point of \"points\" is not its time and %1 series")
                          .arg(point.series.size()));
    }
    point.at = Whole(array.at(0), "points", 0, kLatestMs);
    for (std::size_t i = 0; i < point.series.size(); ++i) {
        point.series.at(i) = Span(array.at(1 + static_cast<qsizetype>(i)));
    }
    return point;
}

// Elements in order: time, kind name, subject, income, count. The kind's index in kMarkKinds
// becomes the MarkKind. A braced initializer is evaluated left to right, so refusals come in that
// order.
EconomyHistory::Mark Mark(const QJsonValue& value) {
    const QJsonArray array = List(value, "marks");
    if (array.size() != kMarkSize) {
        throw Refusal(SavedGameJson::tr(
            "a mark of \"marks\" is not its time, kind, subject, income and count"));
    }
    const qsizetype kind = kMarkKinds.indexOf(array.at(1).toString());
    if (!array.at(1).isString() || kind < 0) {
        throw Refusal(
            SavedGameJson::tr("a mark's kind is not one of %1").arg(kMarkKinds.join(", ")));
    }
    return {.at = Whole(array.at(0), "marks", 0, kLatestMs),
            .kind = static_cast<EconomyHistory::MarkKind>(kind),
            .subject =
                static_cast<std::int32_t>(Whole(array.at(2), "marks", kLowestInt32, kHighestInt32)),
            .income = Figure(array.at(3), "marks"),
            .count = static_cast<std::int32_t>(
                Whole(array.at(4), "marks", kLowestInt32, kHighestInt32))};
}

// The list has one entry per milestone, in the Milestones' order. A null leaves that milestone
// unreached; anything else must be a time from 0 to 2^53 ms.
EconomyHistory::Milestones Reached(const QJsonValue& value) {
    const QJsonArray array = List(value, "reached");
    EconomyHistory::Milestones reached;
    if (array.size() != static_cast<qsizetype>(reached.size())) {
        throw Refusal(SavedGameJson::tr("\"reached\" is not a list of %1").arg(reached.size()));
    }
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const QJsonValue time = array.at(static_cast<qsizetype>(i));
        if (!time.isNull()) {
            reached.at(i) = Whole(time, "reached", 0, kLatestMs);
        }
    }
    return reached;
}

// The exact fields are checked first, so the lookups below always find a value. Points and marks
// are read in file order, and the history is then built from its parts.
EconomyHistory History(const QJsonValue& value) {
    if (!value.isObject()) {
        throw Refusal(SavedGameJson::tr("\"history\" is not an object"));
    }
    const QJsonObject history = value.toObject();
    const QString where = SavedGameJson::tr(" of \"history\"");
    OnlyFields(history, kHistoryFields, where);
    for (const QString& field : kHistoryFields) {
        Field(history, field, where);
    }
    std::vector<EconomyHistory::Point> points;
    for (const QJsonValue point : List(history.value("points"), "points")) {
        points.push_back(Point(point));
    }
    std::vector<EconomyHistory::Mark> marks;
    for (const QJsonValue mark : List(history.value("marks"), "marks")) {
        marks.push_back(Mark(mark));
    }
    return EconomyHistory::FromParts(std::move(points), std::move(marks),
                                     Reached(history.value("reached")),
                                     Boolean(history.value("fromNewGame"), "fromNewGame"),
                                     Whole(history.value("elapsedMs"), "elapsedMs", 0, kLatestMs));
}

// Version 1 selects format 1's fields, version 2 format 2's, and every other version, which Read
// keeps at or below kFormatVersion, the full list. The fields of an older format keep the defaults
// of SavedGame.
SavedGame Game(const QJsonObject& root, std::int64_t version) {
    const QStringList& fields = version == 1   ? kFieldsOfFormat1
                                : version == 2 ? kFieldsOfFormat2
                                               : kFields;
    OnlyFields(root, fields, QString());
    for (const QString& name : fields) {
        Field(root, name, QString());
    }
    SavedGame game;
    game.Stocks = Figures(root.value("stocks"), "stocks");
    game.Incomes = Figures(root.value("incomes"), "incomes");
    game.Buildings = Buildings(root.value("buildings"));
    if (const auto job = Job(root.value("construction"), "construction", {"kind", "fill"})) {
        game.Construction = SavedGame::ConstructionJob{
            static_cast<std::int32_t>(
                Whole(job->value("kind"), "kind", -2147483648.0, 2147483647.0)),
            Fill(job->value("fill"), "fill")};
    }
    // The resource must be from 0 to 3.
    if (const auto job = Job(root.value("order"), "order", {"resource", "fill"})) {
        game.Order = SavedGame::ClownFishOrder{
            static_cast<std::uint8_t>(Whole(job->value("resource"), "resource", 0, 3)),
            Fill(job->value("fill"), "fill")};
    }
    // The time left to the next income runs from 0 to the interval, both included.
    game.MsToIncome = static_cast<std::int32_t>(
        Whole(root.value("nextIncomeInMs"), "nextIncomeInMs", 0, SavedGame::kIncomeIntervalMs));
    game.Showing = ScreenNamed(root.value("screen"));
    if (version > 1) {
        game.Paused = Boolean(root.value("paused"), "paused");
        game.Speed = static_cast<std::int32_t>(Whole(root.value("speed"), "speed", 1, 4));
    }
    // Formats before 3 carry no history, so a partial one stands in.
    game.History = version > 2 ? History(root.value("history")) : EconomyHistory::Partial();
    return game;
}

// The reverse of Figures: each text in its order.
QJsonArray Texts(const Ledger::Texts& texts) {
    QJsonArray array;
    for (const std::string& text : texts) {
        array.append(QString::fromStdString(text));
    }
    return array;
}

// Example: first, low and high all 5 are written as 5; 5, 3 and 8 become [5,3,8]. Span reads both
// shapes back to the same three figures.
QJsonValue SpanJson(const EconomyHistory::Span& span) {
    if (span.low == span.first && span.high == span.first) {
        return span.first;
    }
    return QJsonArray{span.first, span.low, span.high};
}

// Times go out as qint64 so that the JSON holds them as whole numbers. An unreached milestone
// becomes null, which Reached reads back as unreached.
QJsonObject HistoryJson(const EconomyHistory& history) {
    QJsonArray points;
    for (const EconomyHistory::Point& point : history.Points()) {
        QJsonArray array{static_cast<qint64>(point.at)};
        for (const EconomyHistory::Span& span : point.series) {
            array.append(SpanJson(span));
        }
        points.append(array);
    }
    QJsonArray marks;
    for (const EconomyHistory::Mark& mark : history.Marks()) {
        marks.append(QJsonArray{static_cast<qint64>(mark.at),
                                kMarkKinds.at(static_cast<qsizetype>(mark.kind)), mark.subject,
                                mark.income, mark.count});
    }
    QJsonArray reached;
    for (const auto& time : history.Reached()) {
        reached.append(time ? QJsonValue(static_cast<qint64>(*time)) : QJsonValue());
    }
    // These names are exactly kHistoryFields, as History demands.
    return {{"fromNewGame", history.FromNewGame()},
            {"elapsedMs", static_cast<qint64>(history.Elapsed())},
            {"points", points},
            {"marks", marks},
            {"reached", reached}};
}

// The size is checked before parsing, so an oversized text is never parsed. Repeated keys are
// looked for in the raw text, since a QJsonObject holds each key only once.
QJsonObject Root(const QByteArray& text) {
    if (text.size() > SavedGameJson::kLargestFile) {
        throw Refusal(SavedGameJson::tr("the file is larger than %1 KiB")
                          .arg(SavedGameJson::kLargestFile / 1024));
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // The offset counts bytes into the text.
        throw Refusal(SavedGameJson::tr("the file is not JSON (%1 at byte %2)")
                          .arg(error.errorString())
                          .arg(error.offset));
    }
    if (!document.isObject()) {
        throw Refusal(SavedGameJson::tr("the file holds no JSON object"));
    }
    if (const auto key = JsonKeys::Repeated(text)) {
        throw Refusal(
            SavedGameJson::tr("the field \"%1\" is written twice in one object").arg(*key));
    }
    return document.object();
}

}  // namespace

// The current format version and all of its fields are written, so a game read from format 1 or 2
// is saved back in the newest format. Fills are widened from float to double, and the output is
// compact.
QByteArray SavedGameJson::Write(const SavedGame& game) {
    QJsonObject root;
    root["format"] = SavedGame::kFormatVersion;
    root["stocks"] = Texts(game.Stocks);
    root["incomes"] = Texts(game.Incomes);
    QJsonArray buildings;
    for (const std::int32_t kind : game.Buildings) {
        buildings.append(kind);
    }
    root["buildings"] = buildings;
    root["construction"] = game.Construction
                               ? QJsonValue(QJsonObject{{"kind", game.Construction->Kind},
                                                        {"fill", double{game.Construction->Fill}}})
                               : QJsonValue(QJsonValue::Null);
    root["order"] = game.Order ? QJsonValue(QJsonObject{{"resource", game.Order->Resource},
                                                        {"fill", double{game.Order->Fill}}})
                               : QJsonValue(QJsonValue::Null);
    root["nextIncomeInMs"] = game.MsToIncome;
    root["screen"] = kScreens.at(static_cast<qsizetype>(game.Showing));
    root["paused"] = game.Paused;
    root["speed"] = game.Speed;
    root["history"] = HistoryJson(game.History);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// The format is read before anything else, so a newer file is flagged without its unknown fields
// being refused, and no game is built from it. A missing format, a format that is not a whole
// number, or one below 1 is refused like any other fault. Once every field passes, the rules' own
// Fault is checked, and its words are translated in the SavedGame context before being filled in.
SavedGameJson::Reading SavedGameJson::Read(const QByteArray& text) {
    Reading reading;
    try {
        const QJsonObject root = Root(text);
        const QJsonValue format = Field(root, "format", QString());
        const std::int64_t version = Whole(format, "format", 1, 1e9);
        if (version > SavedGame::kFormatVersion) {
            reading.newer = true;
            reading.fault =
                SavedGameJson::tr("a newer version of the game wrote it (format %1)").arg(version);
            return reading;
        }
        SavedGame game = Game(root, version);
        if (const auto fault = game.Fault()) {
            const QString words = QCoreApplication::translate("SavedGame", fault->Words());
            throw Refusal(QString::fromStdString(fault->Fill(words.toStdString())));
        }
        reading.game = std::move(game);
    } catch (const Refusal& refusal) {
        // Any refusal leaves game empty and newer false, which Judge takes as a file to move
        // aside.
        reading.fault = QString::fromStdString(refusal.what());
    }
    return reading;
}

}  // namespace torvella
