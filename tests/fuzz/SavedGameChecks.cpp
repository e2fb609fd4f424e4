// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/SavedGameChecks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "rules/GameWorld.h"
#include "rules/Ledger.h"
#include "rules/MessageBox.h"
#include "save/SavedGameJson.h"

namespace torvella {
namespace {

// The format as docs/saved-game.md gives it, written out here rather than taken from the
// reader or the rules, so that a fault in either shows as a difference.
constexpr qsizetype kLargestFile = qsizetype{1024} * 1024;
// Format 2 adds `paused` and `speed` to format 1, and format 3 adds `history`. `HasExactly`
// compares sorted key lists, so field order in a file does not matter.
const QStringList kFieldsOfFormat1 = {"format",       "stocks", "incomes",        "buildings",
                                      "construction", "order",  "nextIncomeInMs", "screen"};
const QStringList kFieldsOfFormat2 = kFieldsOfFormat1 + QStringList{"paused", "speed"};
const QStringList kFields = kFieldsOfFormat2 + QStringList{"history"};
const QStringList kHistoryFields = {"fromNewGame", "elapsedMs", "points", "marks", "reached"};
// By EconomyHistory::MarkKind.
const QStringList kMarkKinds = {"paid", "built", "raised"};
// This is 2^53, beyond which doubles no longer hold every whole number.
constexpr double kLatestMs = 9007199254740992.0;
// Each point is a time followed by `kSeries` spans, an array of 9 in all.
constexpr qsizetype kMostPoints = 1024;
constexpr qsizetype kMostMarks = 1024;
constexpr qsizetype kSeries = 8;
constexpr qsizetype kMilestones = 8;
// The largest 32-bit signed value, the upper bound of a mark's count.
constexpr double kLargestCount = 2147483647;
// `speed` must be one of these values, not just any whole number from 1 to 4.
constexpr std::array<double, 3> kSpeeds = {1, 2, 4};
// By SavedGame::Screen.
constexpr std::array<const char*, 3> kScreenNames = {"overview", "construction", "ressource"};
// Building kinds run from 1 to 7 and resources from 0 to 3.
constexpr double kFirstKind = 1;
constexpr double kLastKind = 7;
constexpr double kLastResource = 3;
// `nextIncomeInMs` lies from 0 to one full income period.
constexpr double kIncomeIntervalMs = 30000;
// A fill starts at 15 and stays below its track's length.
constexpr float kFillStart = 15;
constexpr float kConstructionTrack = 5595;
constexpr float kOrderTrack = 3200;
// The largest double has 309 digits before the point.
constexpr std::size_t kLargestFigureDigits = 309;

// Restoring never asks the player anything.
class SilentMessageBox : public MessageBox {
  public:
    // `Show` does nothing, so a restore that would show a message cannot wait on a player.
    void Show(const std::string& /*text*/) override {}
};

// The result is empty both for a parse error and for valid JSON whose root is not an object, such
// as an array.
std::optional<QJsonObject> ObjectIn(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

// 1 and 2 pick their own lists, and any other value picks the format-3 list. Callers pass a format
// already checked to lie from 1 to 3.
const QStringList& FieldsOf(double format) {
    return format == 1 ? kFieldsOfFormat1 : format == 2 ? kFieldsOfFormat2 : kFields;
}

// `names` is taken by value so it can be sorted without touching the caller's list.
bool HasExactly(const QJsonObject& object, QStringList names) {
    QStringList keys = object.keys();
    keys.sort();
    names.sort();
    return keys == names;
}

// The value must be a JSON number, finite, whole and within [low, high]. 2.5, "2" and true all
// give nothing. Callers compare the result with the game's value, and an empty result compares
// unequal to any double, so a malformed field fails that same test.
std::optional<double> WholeIn(const QJsonValue& value, double low, double high) {
    const double number = value.toDouble();
    if (!value.isDouble() || !std::isfinite(number) || std::trunc(number) != number ||
        number < low || number > high) {
        return std::nullopt;
    }
    return number;
}

// A fill as the game holds it, a float, within its track.
std::optional<float> FillIn(const QJsonValue& value, float track) {
    const double number = value.toDouble();
    // The size is checked on the double before narrowing, so a value too large for a float is
    // refused. `!(... < ...)` also refuses NaN.
    if (!value.isDouble() || !(std::fabs(number) < 2.0 * track)) {
        return std::nullopt;
    }
    const auto fill = static_cast<float>(number);
    // The range is checked after narrowing, so a double just below the track that rounds up to it
    // as a float is refused.
    if (fill < kFillStart || fill >= track) {
        return std::nullopt;
    }
    return fill;
}

// Digits with no needless leading zero, a minus sign only before a value other than zero,
// and exactly the digits of the double they read as, every one of them: so at most the 309
// digits of the largest double.
bool IsFigure(const std::string& text) {
    // First the shape is checked: an optional minus, digits only, no leading zero, and no "-0".
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = std::string_view(text).substr(negative ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos ||
        (digits.size() > 1 && digits.front() == '0') || (negative && digits == "0")) {
        return false;
    }
    // The text must be exactly the fixed rendering of the double it reads as. "12" passes, but
    // "9007199254740993" reads as 2^53 and renders otherwise, so it is refused. The 310 chars hold
    // the 309 digits of the largest double plus a minus. A longer rendering gives an error and is
    // refused.
    std::array<char, kLargestFigureDigits + 1> written{};
    const auto [end, error] =
        std::to_chars(written.data(), written.data() + written.size(),
                      std::strtod(text.c_str(), nullptr), std::chars_format::fixed);
    return error == std::errc() &&
           std::string_view(written.data(), static_cast<std::size_t>(end - written.data())) == text;
}

// A member put first into the object whose brace ends the first `opening` in the text.
QByteArray WithMember(const QByteArray& text, const QByteArray& opening, const QByteArray& member) {
    // The member goes right after the first `opening`, ahead of that object's other members. With
    // "{" that is the root object.
    QByteArray changed = text;
    return changed.insert(changed.indexOf(opening) + opening.size(), member + ',');
}

// The key as written plainly and with its first letter escaped, which reads the same.
QStringList Spellings(const QString& key) {
    return {key, QStringLiteral("\\u%1%2")
                     .arg(static_cast<uint>(key.front().unicode()), 4, 16, QLatin1Char('0'))
                     .arg(key.mid(1))};
}

// A series written as one whole figure stood still; as three, they are its first, lowest
// and highest, the first between the others.
std::optional<EconomyHistory::Span> SpanIn(const QJsonValue& value) {
    // A figure is any finite whole JSON number, with no range of its own.
    const auto figure = [](const QJsonValue& number) -> std::optional<double> {
        const double x = number.toDouble();
        if (!number.isDouble() || !std::isfinite(x) || std::trunc(x) != x) {
            return std::nullopt;
        }
        return x;
    };
    // A single number stands for a span whose first, lowest and highest values are all that
    // number.
    if (!value.isArray()) {
        const std::optional<double> still = figure(value);
        return still ? std::optional(EconomyHistory::Span{*still, *still, *still}) : std::nullopt;
    }
    const QJsonArray three = value.toArray();
    if (three.size() != 3) {
        return std::nullopt;
    }
    const auto first = figure(three.at(0));
    const auto low = figure(three.at(1));
    const auto high = figure(three.at(2));
    // Three numbers must keep lowest <= first <= highest. [5, 3, 9] passes and [2, 3, 9] is
    // refused.
    if (!first || !low || !high || *low > *first || *first > *high) {
        return std::nullopt;
    }
    return EconomyHistory::Span{*first, *low, *high};
}

// At most 2048 bytes are shown. Printable ASCII stays as is, other bytes become \xNN, and "..."
// marks a cut.
std::string Printable(const QByteArray& bytes) {
    constexpr qsizetype kShown = 2048;
    std::string shown;
    for (const char c : bytes.left(kShown)) {
        if (c >= ' ' && c <= '~') {
            shown.push_back(c);
        } else {
            // Five chars hold the backslash, 'x', two hex digits and the terminating zero.
            std::array<char, 5> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02x", static_cast<unsigned char>(c));
            shown += escaped.data();
        }
    }
    return bytes.size() > kShown ? shown + "..." : shown;
}

}  // namespace

// `Fail` aborts, so each later step may rely on what earlier steps checked. In particular,
// `CheckRepeatedKeys` relies on `CheckText` having found a JSON object.
void SavedGameChecks::CheckRead(const QByteArray& text) {
    const SavedGameJson::Reading reading = SavedGameJson::Read(text);
    if (!reading.game) {
        // A refused text must give a reason. If it is called newer, `CheckNewer` must find a
        // higher format in it.
        if (reading.fault.isEmpty()) {
            Fail("the text was refused without a reason", text);
        }
        if (reading.newer) {
            CheckNewer(text);
        }
        return;
    }
    // An accepted text carries neither a refusal nor the newer flag, is at most 1 MiB, and yields
    // a game without a fault.
    if (reading.newer || !reading.fault.isEmpty()) {
        Fail("a game came with a refusal: " + reading.fault.toStdString(), text);
    }
    if (text.size() > kLargestFile) {
        Fail("a text larger than 1024 KiB was accepted", text);
    }
    if (const auto fault = reading.game->Fault()) {
        Fail("the game read has a fault: " + fault->Text(), text);
    }
    CheckText(*reading.game, text);
    CheckRestored(*reading.game, text);
    CheckWrittenBack(*reading.game, text);
    CheckRepeatedKeys(*reading.game, text);
}

void SavedGameChecks::CheckNewer(const QByteArray& text) {
    const std::optional<QJsonObject> root = ObjectIn(text);
    // "Newer" holds only for a root object whose format is a whole number from 4 to 1e15.
    if (!root || !WholeIn(root->value("format"), 4, 1e15)) {
        Fail("the text was called newer without a higher format", text);
    }
}

void SavedGameChecks::CheckText(const SavedGame& game, const QByteArray& text) {
    const std::optional<QJsonObject> root = ObjectIn(text);
    if (!root) {
        Fail("an accepted text is no JSON object", text);
    }
    const std::optional<double> format = WholeIn(root->value("format"), 1, 3);
    if (!format) {
        Fail("an accepted text has a format other than 1, 2 or 3", text);
    }
    if (!HasExactly(*root, FieldsOf(*format))) {
        Fail("an accepted text has other fields than those of its format", text);
    }
    CheckTime(*root, *format, game, text);
    CheckFigures(root->value("stocks"), game.Stocks, "stocks", text);
    CheckFigures(root->value("incomes"), game.Incomes, "incomes", text);
    CheckBuildings(root->value("buildings"), game, text);
    CheckConstruction(root->value("construction"), game, text);
    CheckOrder(root->value("order"), game, text);
    // An absent or malformed value gives an empty optional, which differs from any game value and
    // so fails here.
    if (WholeIn(root->value("nextIncomeInMs"), 0, kIncomeIntervalMs) !=
        static_cast<double>(game.MsToIncome)) {
        Fail("nextIncomeInMs is not the game's " + std::to_string(game.MsToIncome), text);
    }
    // The game's screen indexes the names in the order of `kScreenNames`.
    const char* screen = kScreenNames.at(static_cast<std::size_t>(game.Showing));
    if (root->value("screen") != QJsonValue(screen)) {
        Fail(std::string("screen is not the game's ") + screen, text);
    }
    // Only format 3 carries a history to compare. Older games must come with a blank one.
    if (*format < 3) {
        CheckNoHistory(game, text);
    } else {
        CheckHistory(root->value("history"), game, text);
    }
}

// Formats 1 and 2 knew nothing of the history: theirs begins where the game goes on.
void SavedGameChecks::CheckNoHistory(const SavedGame& game, const QByteArray& text) {
    const EconomyHistory& history = game.History;
    const bool noneReached = std::all_of(history.Reached().begin(), history.Reached().end(),
                                         [](const auto& time) { return !time.has_value(); });
    // Blank means not from a new game, no time elapsed, no points or marks, and no milestone
    // reached.
    if (history.FromNewGame() || history.Elapsed() != 0 || !history.Points().empty() ||
        !history.Marks().empty() || !noneReached) {
        Fail("a game of a format before 3 came with a history of its own", text);
    }
}

void SavedGameChecks::CheckHistory(const QJsonValue& value, const SavedGame& game,
                                   const QByteArray& text) {
    // `toObject` turns a non-object into an empty object, so `isObject` is what refuses it.
    const QJsonObject history = value.toObject();
    if (!value.isObject() || !HasExactly(history, kHistoryFields)) {
        Fail("history is not an object of its five fields", text);
    }
    if (!history.value("fromNewGame").isBool() ||
        history.value("fromNewGame").toBool() != game.History.FromNewGame()) {
        Fail("fromNewGame is not the game's, true or false", text);
    }
    // If `elapsed` is empty, the comparison fails and `Fail` aborts before it is dereferenced
    // below.
    const std::optional<double> elapsed = WholeIn(history.value("elapsedMs"), 0, kLatestMs);
    if (elapsed != static_cast<double>(game.History.Elapsed())) {
        Fail("elapsedMs is not the game's, a whole number from 0 to 2^53", text);
    }
    CheckPoints(history.value("points"), *elapsed, game.History, text);
    CheckMarks(history.value("marks"), *elapsed, game, text);
    const QJsonArray reached = history.value("reached").toArray();
    if (!history.value("reached").isArray() || reached.size() != kMilestones) {
        Fail("reached is not a list of 8", text);
    }
    // Each of the 8 milestones is null exactly when the game's is unset. Otherwise it is a whole
    // time from 0 to `elapsedMs`, equal to the game's.
    for (qsizetype i = 0; i < kMilestones; ++i) {
        const std::optional<std::int64_t> time =
            game.History.Reached().at(static_cast<std::size_t>(i));
        const bool same = reached.at(i).isNull() ? !time.has_value()
                                                 : time && WholeIn(reached.at(i), 0, *elapsed) ==
                                                               static_cast<double>(*time);
        if (!same) {
            Fail("milestone " + std::to_string(i) +
                     " is not the game's, null or within 0 to "
                     "elapsedMs",
                 text);
        }
    }
}

void SavedGameChecks::CheckPoints(const QJsonValue& value, double elapsed,
                                  const EconomyHistory& history, const QByteArray& text) {
    // The list must be as long as the game's and hold at most 1024 points.
    const QJsonArray points = value.toArray();
    if (!value.isArray() || points.size() > kMostPoints ||
        points.size() != static_cast<qsizetype>(history.Points().size())) {
        Fail("points is not a list as long as the game's, of at most 1024", text);
    }
    double before = -1;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QJsonArray point = points.at(i).toArray();
        const EconomyHistory::Point& kept = history.Points().at(static_cast<std::size_t>(i));
        // -1 for no time at all, which comes after none.
        const double at =
            point.size() == 1 + kSeries ? WholeIn(point.at(0), 0, elapsed).value_or(-1) : -1;
        // `at <= before` makes times strictly rise, so two points at the same time are refused. A
        // point of the wrong length gets -1 and fails here too.
        if (!points.at(i).isArray() || at <= before || at != static_cast<double>(kept.at)) {
            Fail("point " + std::to_string(i) + " is not the game's: a time after the one " +
                     "before, within elapsedMs, and 8 series",
                 text);
        }
        before = at;
        // Entry 0 is the time, so the series sit at 1 through 8.
        for (qsizetype s = 0; s < kSeries; ++s) {
            if (SpanIn(point.at(1 + s)) != kept.series.at(static_cast<std::size_t>(s))) {
                Fail("series " + std::to_string(s) + " of point " + std::to_string(i) +
                         " is not the game's whole figures, lowest <= first <= highest",
                     text);
            }
        }
    }
}

void SavedGameChecks::CheckMarks(const QJsonValue& value, double elapsed, const SavedGame& game,
                                 const QByteArray& text) {
    const QJsonArray marks = value.toArray();
    const std::vector<EconomyHistory::Mark>& kept = game.History.Marks();
    if (!value.isArray() || marks.size() > kMostMarks ||
        marks.size() != static_cast<qsizetype>(kept.size())) {
        Fail("marks is not a list as long as the game's, of at most 1024", text);
    }
    // Each mark's lowest time is the one before it, inclusive. Unlike points, marks may share a
    // time.
    double before = 0;
    // This array is indexed by building kind, 0 to 7, to catch a kind completed twice.
    std::array<bool, static_cast<std::size_t>(kLastKind) + 1> built{};
    for (qsizetype i = 0; i < marks.size(); ++i) {
        const QJsonArray mark = marks.at(i).toArray();
        const EconomyHistory::Mark& same = kept.at(static_cast<std::size_t>(i));
        const std::string which = "mark " + std::to_string(i);
        if (!marks.at(i).isArray() || mark.size() != 5) {
            Fail(which + " is not a list of 5", text);
        }
        const std::optional<double> at = WholeIn(mark.at(0), before, elapsed);
        // "paid" gives 0, "built" 1, "raised" 2, and any other text -1.
        const qsizetype kind = kMarkKinds.indexOf(mark.at(1).toString());
        if (!at || *at != static_cast<double>(same.at) || !mark.at(1).isString() ||
            kind != static_cast<qsizetype>(same.kind)) {
            Fail(which + " is not the game's time, in order within elapsedMs, and kind", text);
        }
        before = *at;
        const double income = mark.at(3).toDouble();
        if (!mark.at(3).isDouble() || !std::isfinite(income) || std::trunc(income) != income ||
            income != same.income) {
            Fail(which + " has not the game's whole income", text);
        }
        // Subjects depend on the kind. A built mark names a building kind from 1 to 7, a paid mark
        // has subject 0, and a raised mark names a resource from 0 to 3.
        const std::optional<double> subject =
            kind == 1 ? WholeIn(mark.at(2), kFirstKind, kLastKind)
                      : WholeIn(mark.at(2), 0, kind == 0 ? 0 : kLastResource);
        // A count runs from 1 to 2^31 - 1, but a built mark counts exactly 1.
        const std::optional<double> count = WholeIn(mark.at(4), 1, kind == 1 ? 1 : kLargestCount);
        // Only a raised mark may carry an income other than 0.
        if (!subject || *subject != same.subject || !count || *count != same.count ||
            (kind != 2 && income != 0)) {
            Fail(which + " has not the game's subject and count for its kind", text);
        }
        if (kind == 1) {
            const auto building = static_cast<std::int32_t>(*subject);
            const bool listed = std::find(game.Buildings.begin(), game.Buildings.end(), building) !=
                                    game.Buildings.end() ||
                                (game.Construction && game.Construction->Kind == building);
            // `std::exchange` returns the flag's old value, so a kind met a second time is caught.
            // A building completed in the history must also not still be listed or under
            // construction.
            if (std::exchange(built.at(static_cast<std::size_t>(building)), true) || listed) {
                Fail(which + " completes a building twice, or one still listed or under way", text);
            }
        }
    }
}

// Format 1 knew nothing of the game's time: its games go on at x1, running.
void SavedGameChecks::CheckTime(const QJsonObject& root, double format, const SavedGame& game,
                                const QByteArray& text) {
    // Format 1 has neither field and stands for running at x1. From format 2 on, `paused` must be
    // a boolean.
    const bool paused = format == 1 ? false : root.value("paused").toBool();
    const std::optional<double> speed = format == 1 ? 1 : WholeIn(root.value("speed"), 1, 4);
    if (format > 1 && !root.value("paused").isBool()) {
        Fail("paused is neither true nor false", text);
    }
    if (!speed || std::find(kSpeeds.begin(), kSpeeds.end(), *speed) == kSpeeds.end() ||
        *speed != game.Speed) {
        Fail("speed is not the game's x" + std::to_string(game.Speed) + " of x1, x2, x4", text);
    }
    if (paused != game.Paused) {
        Fail("paused is not the game's", text);
    }
}

void SavedGameChecks::CheckFigures(const QJsonValue& value, const Ledger::Texts& texts,
                                   const char* name, const QByteArray& text) {
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != static_cast<qsizetype>(texts.size())) {
        Fail(std::string(name) + " is not a list of 4", text);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QJsonValue figure = array.at(static_cast<qsizetype>(i));
        // Each figure must be a JSON string equal to the game's text and written in the plain form
        // `IsFigure` demands.
        if (!figure.isString() || figure.toString().toStdString() != texts[i] ||
            !IsFigure(texts[i])) {
            Fail(std::string(name) + ' ' + std::to_string(i) + " is not the game's figure \"" +
                     texts[i] + '"',
                 text);
        }
    }
}

void SavedGameChecks::CheckBuildings(const QJsonValue& value, const SavedGame& game,
                                     const QByteArray& text) {
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != static_cast<qsizetype>(game.Buildings.size())) {
        Fail("buildings is not a list as long as the game's", text);
    }
    std::array<bool, static_cast<std::size_t>(kLastKind) + 1> listed{};
    for (std::size_t i = 0; i < game.Buildings.size(); ++i) {
        const std::optional<double> kind =
            WholeIn(array.at(static_cast<qsizetype>(i)), kFirstKind, kLastKind);
        // The kinds appear in the game's order. A mismatch aborts, so `*kind` below is set.
        if (kind != static_cast<double>(game.Buildings[i])) {
            Fail("building " + std::to_string(i) + " is not the game's kind " +
                     std::to_string(game.Buildings[i]) + " from 1 to 7",
                 text);
        }
        if (std::exchange(listed.at(static_cast<std::size_t>(*kind)), true)) {
            Fail("building kind " + std::to_string(game.Buildings[i]) + " is listed twice", text);
        }
    }
}

void SavedGameChecks::CheckConstruction(const QJsonValue& value, const SavedGame& game,
                                        const QByteArray& text) {
    // A null construction matches a game with none. Any other value must be an object of exactly
    // `kind` and `fill`.
    if (value.isNull() && !game.Construction) {
        return;
    }
    const QJsonObject job = value.toObject();
    if (!value.isObject() || !game.Construction || !HasExactly(job, {"kind", "fill"})) {
        Fail("construction is not the game's: null, or an object of a kind and a fill", text);
    }
    const std::int32_t kind = game.Construction->Kind;
    // The kind under construction must not already be in the buildings list.
    if (WholeIn(job.value("kind"), kFirstKind, kLastKind) != static_cast<double>(kind) ||
        std::find(game.Buildings.begin(), game.Buildings.end(), kind) != game.Buildings.end()) {
        Fail("the construction's kind is not the game's " + std::to_string(kind) +
                 ", from 1 to 7 and off the list",
             text);
    }
    // The optional float is compared with the game's fill, and an empty one never equals it.
    if (FillIn(job.value("fill"), kConstructionTrack) != game.Construction->Fill) {
        Fail("the construction's fill is not the game's, within 15 to below 5595", text);
    }
}

void SavedGameChecks::CheckOrder(const QJsonValue& value, const SavedGame& game,
                                 const QByteArray& text) {
    // Null matches a game with no order. Otherwise it is an object of exactly `resource` and
    // `fill`, on a track of 3200.
    if (value.isNull() && !game.Order) {
        return;
    }
    const QJsonObject job = value.toObject();
    if (!value.isObject() || !game.Order || !HasExactly(job, {"resource", "fill"})) {
        Fail("order is not the game's: null, or an object of a resource and a fill", text);
    }
    if (WholeIn(job.value("resource"), 0, kLastResource) !=
        static_cast<double>(game.Order->Resource)) {
        Fail("the order's resource is not the game's " + std::to_string(game.Order->Resource) +
                 ", from 0 to 3",
             text);
    }
    if (FillIn(job.value("fill"), kOrderTrack) != game.Order->Fill) {
        Fail("the order's fill is not the game's, within 15 to below 3200", text);
    }
}

// Into a fresh game, started as the bar starts it when the player continues.
void SavedGameChecks::CheckRestored(const SavedGame& game, const QByteArray& text) {
    // The clock always reads 0. The bar is loaded before the restore, and the models must hand
    // back the same game.
    SilentMessageBox messageBox;
    GameWorld world([] { return std::int64_t{0}; }, messageBox);
    world.LoadBar();
    world.Restore(game);
    if (world.Take() != game) {
        Fail("the game came back otherwise out of the rules' models", text);
    }
}

void SavedGameChecks::CheckWrittenBack(const SavedGame& game, const QByteArray& text) {
    // The game's own written text must read back to the same game. The reader's fault is printed
    // to show why it did not.
    const SavedGameJson::Reading again = SavedGameJson::Read(SavedGameJson::Write(game));
    if (again.game != game) {
        Fail("the game's own text read back otherwise (" + again.fault.toStdString() + ")", text);
    }
}

// Each key put in twice, the second time as it stands, which is the one that Qt's parser
// keeps: the text must be refused as damaged all the same, naming the key. The keys of the
// objects within are put into the game's own text, whose layout is known.
void SavedGameChecks::CheckRepeatedKeys(const SavedGame& game, const QByteArray& text) {
    // Top-level keys are repeated in the tested text itself, at its first brace, which opens the
    // root object.
    for (const QString& field : FieldsOf(ObjectIn(text)->value("format").toDouble())) {
        CheckRepeatedKey(text, "{", field, text);
    }
    // Keys of inner objects go into the game's own written text, where each object opens exactly
    // as written here. Objects the text lacks, such as a null order, are skipped.
    const QByteArray written = SavedGameJson::Write(game);
    const std::array<std::pair<QByteArray, QStringList>, 3> objects = {
        {{R"("construction":{)", {"kind", "fill"}},
         {R"("order":{)", {"resource", "fill"}},
         {R"("history":{)", kHistoryFields}}};
    for (const auto& [opening, fields] : objects) {
        for (const QString& field : fields) {
            if (written.contains(opening)) {
                CheckRepeatedKey(written, opening, field, text);
            }
        }
    }
}

void SavedGameChecks::CheckRepeatedKey(const QByteArray& into, const QByteArray& opening,
                                       const QString& key, const QByteArray& text) {
    // Each spelling of the key goes in first, with null as its value. The fault must name the
    // plain key in quotes, even when the escaped spelling was inserted.
    for (const QString& spelling : Spellings(key)) {
        const SavedGameJson::Reading reading =
            SavedGameJson::Read(WithMember(into, opening, '"' + spelling.toUtf8() + "\": null"));
        if (reading.game || reading.newer || !reading.fault.contains('"' + key + '"')) {
            Fail("the key " + spelling.toStdString() + " put in twice was not refused naming it (" +
                     reading.fault.toStdString() + ")",
                 text);
        }
    }
}

// The message gives the reason, the input's full size and up to 2048 printable bytes. `std::abort`
// then ends the run, so the fuzzer keeps the input as a crash.
void SavedGameChecks::Fail(const std::string& what, const QByteArray& input) {
    std::fprintf(stderr, "saved game check failed: %s\n  text (%lld bytes): \"%s\"\n", what.c_str(),
                 static_cast<long long>(input.size()), Printable(input).c_str());
    std::abort();
}

}  // namespace torvella
