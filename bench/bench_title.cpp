// The game started as app/main.cpp starts it; prints painted_ns= once the title window's
// first frame is out, and quits.

#include <QApplication>
#include <cstdio>

#include "BenchClock.h"
#include "ClockSeededRandom.h"
#include "FirstPaintProbe.h"
#include "FontStandIns.h"
#include "Game.h"
#include "QtClock.h"
#include "Runtime.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TORVELLA II"));
    torvella::forms::FontStandIns::Install();

    torvella::forms::QtClock clock;
    torvella::forms::Runtime runtime(clock, [](int status) { QCoreApplication::exit(status); });
    torvella::ClockSeededRandom random;
    torvella::Game game(runtime, random);
    torvella::bench::FirstPaintProbe probe(game.TitleStage(), [] {
        std::printf("painted_ns=%lld\n",
                    static_cast<long long>(torvella::bench::BenchClock::NowNs()));
        QCoreApplication::exit(0);
    });
    game.Start();
    return QApplication::exec();
}
