// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <string>

#include "rules/SavedGame.h"

namespace torvella {

// What reading a saved game promises for any bytes; a broken promise aborts, which libFuzzer
// keeps as a crash and the corpus replay reports as a failed test. The text of an accepted
// game is checked against the documented format by code of its own, apart from the reader's.
class SavedGameChecks {
  public:
    // A refusal gives a reason and no game; a game it gives has no fault, is what the text
    // says field by field, comes back the same out of the rules' models and out of its own
    // written text, and is refused as damaged once any of its keys is written twice.
    static void CheckRead(const QByteArray& text);

  private:
    static void CheckNewer(const QByteArray& text);
    static void CheckText(const SavedGame& game, const QByteArray& text);
    static void CheckTime(const QJsonObject& root, double format, const SavedGame& game,
                          const QByteArray& text);
    static void CheckFigures(const QJsonValue& value, const Ledger::Texts& texts, const char* name,
                             const QByteArray& text);
    static void CheckBuildings(const QJsonValue& value, const SavedGame& game,
                               const QByteArray& text);
    static void CheckConstruction(const QJsonValue& value, const SavedGame& game,
                                  const QByteArray& text);
    static void CheckOrder(const QJsonValue& value, const SavedGame& game, const QByteArray& text);
    static void CheckNoHistory(const SavedGame& game, const QByteArray& text);
    static void CheckHistory(const QJsonValue& value, const SavedGame& game,
                             const QByteArray& text);
    static void CheckPoints(const QJsonValue& value, double elapsed, const EconomyHistory& history,
                            const QByteArray& text);
    static void CheckMarks(const QJsonValue& value, double elapsed, const SavedGame& game,
                           const QByteArray& text);
    static void CheckRestored(const SavedGame& game, const QByteArray& text);
    static void CheckWrittenBack(const SavedGame& game, const QByteArray& text);
    static void CheckRepeatedKeys(const SavedGame& game, const QByteArray& text);
    static void CheckRepeatedKey(const QByteArray& into, const QByteArray& opening,
                                 const QString& key, const QByteArray& text);
    [[noreturn]] static void Fail(const std::string& what, const QByteArray& input);
};

}  // namespace torvella
