// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>
#include <QWidget>

#include "forms/QtClock.h"
#include "forms/Runtime.h"
#include "windows/ClockSeededRandom.h"
#include "windows/EndSignals.h"
#include "windows/FontStandIns.h"
#include "windows/Game.h"

namespace {

// End closes every window at once; the status leaves through the event loop.
void EndProgram(int status) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(status);
}

// --save-file PATH, or the game's file in the platform's application data folder.
QString SavePath(const QApplication& application) {
    QCommandLineParser parser;
    const QCommandLineOption saveFile(QStringLiteral("save-file"),
                                      QStringLiteral("Keeps the saved game in <path>."),
                                      QStringLiteral("path"));
    parser.addOption(saveFile);
    parser.process(application);
    if (parser.isSet(saveFile)) {
        return parser.value(saveFile);
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/saved-game.json");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TORVELLA II"));
    QApplication::setApplicationDisplayName(QStringLiteral("TORVELLA II"));
    const QString savePath = SavePath(application);
    torvella::FontStandIns::Install();

    torvella::forms::QtClock clock;
    torvella::forms::Runtime runtime(clock, EndProgram);
    torvella::ClockSeededRandom random;
    torvella::Game game(runtime, random, savePath);
    const torvella::EndSignals endSignals(
        [&runtime] { runtime.Dispatch([&runtime] { runtime.End(); }); });
    game.Start();
    return QApplication::exec();
}
