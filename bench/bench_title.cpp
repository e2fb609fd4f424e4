// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game started as app/main.cpp starts it; prints painted_ns= once the title window's
// first frame is out, and quits.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/BenchClock.h"
#include "bench/FirstPaintProbe.h"
#include "bench/GameApplication.h"
#include "forms/Runtime.h"
#include "session/Game.h"
#include "startup/ClockSeededRandom.h"
#include "startup/QtAlarm.h"

int main(int argc, char* argv[]) {
    const torvella::bench::GameApplication application(argc, argv);

    torvella::QtAlarm alarm;
    torvella::forms::Runtime runtime([](int status) { QCoreApplication::exit(status); });
    torvella::ClockSeededRandom random;
    // A folder of its own: the title of a first start, never the player's saved game.
    const QTemporaryDir saveFolder;
    torvella::Game game(runtime, alarm, random,
                        QFile::encodeName(saveFolder.filePath(QStringLiteral("saved-game.json"))));
    torvella::bench::FirstPaintProbe probe(game.TitleStage(), [] {
        std::printf("painted_ns=%lld\n",
                    static_cast<long long>(torvella::bench::BenchClock::NowNs()));
        QCoreApplication::exit(0);
    });
    game.Start();
    return QApplication::exec();
}
