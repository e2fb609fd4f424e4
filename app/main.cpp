// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/FontCheck.h"
#include "app/Identity.h"
#include "forms/QtClock.h"
#include "forms/Runtime.h"
#include "windows/ClockSeededRandom.h"
#include "windows/FontStandIns.h"
#include "windows/Game.h"

namespace {

// A start that cannot work says why in one line and ends with status 1.
int Refuse(const std::string& problem) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
}

// End closes every window at once; the status leaves through the event loop.
void EndProgram(int status) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(status);
}

}  // namespace

int main(int argc, char* argv[]) {
    torvella::Identity::Declare();
    if (const auto status = torvella::CommandLine::Answer(argc, argv)) {
        return *status;
    }

    if (const auto problem = torvella::DisplayCheck::Problem()) {
        return Refuse(*problem);
    }

    QApplication application(argc, argv);
    QApplication::setWindowIcon(torvella::Identity::WindowIcon());
    torvella::FontStandIns::Install();
    if (const auto problem = torvella::FontCheck::Problem()) {
        return Refuse(*problem);
    }

    torvella::forms::QtClock clock;
    torvella::forms::Runtime runtime(clock, EndProgram);
    torvella::ClockSeededRandom random;
    torvella::Game game(runtime, random);
    game.Start();
    return QApplication::exec();
}
