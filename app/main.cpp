// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QStandardPaths>
#include <QWidget>

#include "app/CommandLine.h"
#include "app/Identity.h"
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
QString SavePath(const torvella::CommandLine& commandLine) {
    if (!commandLine.SaveFile().isEmpty()) {
        return commandLine.SaveFile();
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/saved-game.json");
}

}  // namespace

int main(int argc, char* argv[]) {
    torvella::Identity::Declare();
    torvella::CommandLine commandLine;
    if (const auto status = commandLine.Answer(argc, argv)) {
        return *status;
    }

    QApplication application(argc, argv);
    QApplication::setWindowIcon(torvella::Identity::WindowIcon());
    const QString savePath = SavePath(commandLine);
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
