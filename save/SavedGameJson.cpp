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
const QStringList kFields = kFieldsOfFormat1 + QStringList{"paused", "speed"};
const QStringList kScreens = {"overview", "construction", "ressource"};

// A refusal, with the reason the player reads.
class Refusal : public std::runtime_error {
  public:
    explicit Refusal(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

QJsonValue Field(const QJsonObject& object, const QString& name, const QString& where) {
    if (!object.contains(name)) {
        throw Refusal(SavedGameJson::tr("the field \"%1\"%2 is missing").arg(name, where));
    }
    return object.value(name);
}

void OnlyFields(const QJsonObject& object, const QStringList& names, const QString& where) {
    for (const QString& key : object.keys()) {
        if (!names.contains(key)) {
            throw Refusal(SavedGameJson::tr("the field \"%1\"%2 is unknown").arg(key, where));
        }
    }
}

// A whole JSON number between the bounds, checked before any conversion.
std::int64_t Whole(const QJsonValue& value, const QString& name, double low, double high) {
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

float Fill(const QJsonValue& value, const QString& name) {
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!value.isDouble() || !std::isfinite(number) ||
        std::fabs(number) > std::numeric_limits<float>::max()) {
        throw Refusal(SavedGameJson::tr("\"%1\" is not a number").arg(name));
    }
    return static_cast<float>(number);
}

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

SavedGame Game(const QJsonObject& root, std::int64_t version) {
    const QStringList& fields = version == 1 ? kFieldsOfFormat1 : kFields;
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
    if (const auto job = Job(root.value("order"), "order", {"resource", "fill"})) {
        game.Order = SavedGame::ClownFishOrder{
            static_cast<std::uint8_t>(Whole(job->value("resource"), "resource", 0, 3)),
            Fill(job->value("fill"), "fill")};
    }
    game.MsToIncome = static_cast<std::int32_t>(
        Whole(root.value("nextIncomeInMs"), "nextIncomeInMs", 0, SavedGame::kIncomeIntervalMs));
    game.Showing = ScreenNamed(root.value("screen"));
    if (version > 1) {
        game.Paused = Boolean(root.value("paused"), "paused");
        game.Speed = static_cast<std::int32_t>(Whole(root.value("speed"), "speed", 1, 4));
    }
    return game;
}

QJsonArray Texts(const Ledger::Texts& texts) {
    QJsonArray array;
    for (const std::string& text : texts) {
        array.append(QString::fromStdString(text));
    }
    return array;
}

QJsonObject Root(const QByteArray& text) {
    if (text.size() > SavedGameJson::kLargestFile) {
        throw Refusal(SavedGameJson::tr("the file is larger than 64 KiB"));
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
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
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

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
        reading.fault = QString::fromStdString(refusal.what());
    }
    return reading;
}

}  // namespace torvella
