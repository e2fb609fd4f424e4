#include <QApplication>
#include <QWidget>

#include "ClockSeededRandom.h"
#include "FontStandIns.h"
#include "Game.h"
#include "QtClock.h"
#include "Runtime.h"

namespace {

// End closes every window at once; the status leaves through the event loop.
void EndProgram(int status) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(status);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TORVELLA II"));
    torvella::forms::FontStandIns::Install();

    torvella::forms::QtClock clock;
    torvella::forms::Runtime runtime(clock, EndProgram);
    torvella::ClockSeededRandom random;
    torvella::Game game(runtime, random);
    game.Start();
    return QApplication::exec();
}
