// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays one game on a saved game, without windows, for as long as its standard input stays
// open, then ends as the game does: the other process of SaveClaimTest. Prints a line for
// each message box, then "playing" once the game is under way. Usage: save_holder FILE
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdio>

#include "rules/GameWorld.h"
#include "rules/MessageBox.h"
#include "save/GameSaver.h"

namespace {

class PrintedBox : public torvella::MessageBox {
  public:
    void Show(const std::string& text) override {
        std::printf("box: %s\n",
                    QString::fromStdString(text).replace('\n', ' ').toLocal8Bit().constData());
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_holder FILE\n");
        return 2;
    }
    PrintedBox box;
    torvella::GameWorld world([] { return std::int64_t{0}; }, box);
    torvella::GameSaver saver(box, world, QByteArray(argv[1]), [] { return true; });
    saver.Open();
    if (const auto& message = saver.OpeningMessage()) {
        box.Show(message->toStdString());
    }
    world.LoadBar();
    saver.Continue();
    world.TellStart(true);
    world.Events().Deliver();
    std::printf("playing\n");
    std::fflush(stdout);
    std::array<char, 64> ignored{};
    while (::read(STDIN_FILENO, ignored.data(), ignored.size()) > 0) {
    }
    saver.SaveAtEnd();
    return 0;
}
