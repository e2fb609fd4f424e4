// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/RecordsJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringList>
#include <cmath>
#include <limits>
#include <variant>

#include "save/JsonKeys.h"

namespace torvella {
namespace {

// The only fields allowed; missing ones are reported in this order.
const QStringList kRecordsFields = {"format", "best"};
// Bounds "format" before it is compared with kFormatVersion, so any accepted value fits in an
// int64.
constexpr std::int64_t kLargestFormat = 1000000000;

// The whole number a JSON value holds exactly, or nothing. Qt keeps a whole number as
// written, so one past the doubles' exact range is seen as the number it is.
std::optional<std::int64_t> ExactWhole(const QJsonValue& value, std::int64_t largest) {
    // The NaN default makes a value that is not a number fail isfinite as well as isDouble.
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    // The double test refuses fractions, infinities and magnitudes beyond largest. Casting largest
    // to double may round it, letting a number just above it pass; the integer test on toInteger
    // below refuses that number.
    if (!value.isDouble() || !std::isfinite(number) || number != std::trunc(number) ||
        std::fabs(number) > static_cast<double>(largest)) {
        return std::nullopt;
    }
    const std::int64_t whole = value.toInteger();
    if (whole < -largest || whole > largest) {
        return std::nullopt;
    }
    return whole;
}

// The JSON object of the text, or why there is none.
std::variant<QJsonObject, QString> RecordsRoot(const QByteArray& text) {
    // The size is checked before parsing, so an oversized text never reaches the parser.
    if (text.size() > RecordsJson::kLargestFile) {
        return RecordsJson::tr("the file is larger than 4 KiB");
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        return RecordsJson::tr("the file is not JSON (%1 at byte %2)")
            .arg(error.errorString())
            .arg(error.offset);
    }
    if (!document.isObject()) {
        return RecordsJson::tr("the file holds no JSON object");
    }
    // Runs only after Qt has parsed the text, as Repeated requires. Without it, Qt's object would
    // quietly keep the last of the two values.
    if (const auto key = JsonKeys::Repeated(text)) {
        return RecordsJson::tr("the field \"%1\" is written twice in one object").arg(*key);
    }
    return document.object();
}

std::optional<QString> FieldsFault(const QJsonObject& root) {
    // Unknown fields are reported before missing ones: a text with "Best" in place of "best" is
    // refused for the unknown "Best".
    for (const QString& key : root.keys()) {
        if (!kRecordsFields.contains(key)) {
            return RecordsJson::tr("the field \"%1\" is unknown").arg(key);
        }
    }
    for (const QString& name : kRecordsFields) {
        if (!root.contains(name)) {
            return RecordsJson::tr("the field \"%1\" is missing").arg(name);
        }
    }
    return std::nullopt;
}

std::variant<PlayerRecords::Times, QString> BestTimes(const QJsonValue& value) {
    PlayerRecords::Times best{};
    const QJsonArray array = value.toArray();
    // toArray gives an empty array for a non-list, so isArray is what refuses a value that is not
    // a list. The list must hold exactly one entry per slot of Times.
    if (!value.isArray() || array.size() != static_cast<qsizetype>(best.size())) {
        return RecordsJson::tr("\"best\" is not a list of %1 times").arg(best.size());
    }
    for (std::size_t i = 0; i < best.size(); ++i) {
        const QJsonValue time = array.at(static_cast<qsizetype>(i));
        // A null stays an empty slot of the brace-initialised array, meaning no best time yet for
        // that milestone.
        if (time.isNull()) {
            continue;
        }
        best.at(i) = ExactWhole(time, PlayerRecords::kLatestMs);
        if (!best.at(i)) {
            // The index in this message counts from 0.
            return RecordsJson::tr(
                       "time %1 of \"best\" is neither null nor a whole number of "
                       "milliseconds up to %2")
                .arg(i)
                .arg(PlayerRecords::kLatestMs);
        }
    }
    return best;
}

// The records of a text of this game's format, or why they cannot be used.
std::variant<PlayerRecords, QString> RecordsOf(const QJsonObject& root) {
    if (auto fault = FieldsFault(root)) {
        return *fault;
    }
    auto best = BestTimes(root.value("best"));
    if (auto* fault = std::get_if<QString>(&best)) {
        return *fault;
    }
    // FromBest builds the records; Fault then applies the rules' own checks to the times.
    PlayerRecords records = PlayerRecords::FromBest(std::get<PlayerRecords::Times>(best));
    if (const auto fault = records.Fault()) {
        // The words are translated in the PlayerRecords context first, and only then passed to
        // Fill.
        const QString words = QCoreApplication::translate("PlayerRecords", fault->Words());
        return QString::fromStdString(fault->Fill(words.toStdString()));
    }
    return records;
}

}  // namespace

QByteArray RecordsJson::Write(const PlayerRecords& records) {
    QJsonArray best;
    for (const auto& time : records.Best()) {
        // A missing time is written as null, so every time keeps its index.
        best.append(time ? QJsonValue(static_cast<qint64>(*time)) : QJsonValue(QJsonValue::Null));
    }
    // QJsonObject keeps its keys sorted, so the text has "best" before "format".
    const QJsonObject root{{"format", static_cast<qint64>(kFormatVersion)}, {"best", best}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

RecordsJson::Reading RecordsJson::Read(const QByteArray& text) {
    Reading reading;
    auto root = RecordsRoot(text);
    if (auto* fault = std::get_if<QString>(&root)) {
        reading.fault = *fault;
        return reading;
    }
    const QJsonObject& object = std::get<QJsonObject>(root);
    // "format" is judged first and on its own, so a file from a newer version is recognised before
    // its other fields are held to this version's rules.
    if (!object.contains("format")) {
        reading.fault = tr("the field \"%1\" is missing").arg("format");
        return reading;
    }
    const auto version = ExactWhole(object.value("format"), kLargestFormat);
    if (!version || *version < 1) {
        reading.fault = tr("\"format\" is not a whole number from 1 to %1").arg(kLargestFormat);
        return reading;
    }
    // A file of format 2 is marked newer, even when its other fields would be refused here.
    if (*version > kFormatVersion) {
        reading.newer = true;
        reading.fault = tr("a newer version of the game wrote it (format %1)").arg(*version);
        return reading;
    }
    auto records = RecordsOf(object);
    if (auto* fault = std::get_if<QString>(&records)) {
        reading.fault = *fault;
        return reading;
    }
    reading.records = std::get<PlayerRecords>(records);
    return reading;
}

}  // namespace torvella
