// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDBusConnection>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/FontCheck.h"
#include "app/Identity.h"
#include "desktop/GameLanguage.h"
#include "desktop/GameSettings.h"
#include "desktop/SoundEngine.h"
#include "forms/Runtime.h"
#include "session/Game.h"
#include "session/GameDesktop.h"
#include "session/SoundCues.h"
#include "startup/ClockSeededRandom.h"
#include "startup/EndSignals.h"
#include "startup/FontStandIns.h"
#include "startup/QtAlarm.h"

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

// --save-file PATH, or the game's file in the platform's application data folder.
QByteArray SavePath(const torvella::CommandLine& commandLine) {
    if (!commandLine.SaveFile().isEmpty()) {
        return commandLine.SaveFile();
    }
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                             QStringLiteral("/saved-game.json"));
}

// The cues are compiled in, each under its name.
QByteArray CueFile(const std::string& name) {
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(QString::fromStdString(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// --language CODE, else the Settings menu's choice, else the system's. A code the game does
// not speak is told in one line, and the game speaks English: a language is no reason to
// refuse to play.
QString ChosenLanguage(const QString& asked, const torvella::GameSettings& settings) {
    using torvella::GameLanguage;
    if (!asked.isEmpty()) {
        QString code = GameLanguage::Match(asked);
        if (!code.isEmpty()) {
            return code;
        }
        std::fprintf(stderr, "torvella: no language \"%s\" (%s); speaking English\n",
                     asked.toLocal8Bit().constData(),
                     GameLanguage::Codes().join(QStringLiteral(", ")).toLocal8Bit().constData());
        return QString::fromLatin1(GameLanguage::kEnglish);
    }
    const QString chosen = GameLanguage::Match(settings.Language());
    return chosen.isEmpty() ? GameLanguage::SystemCode() : chosen;
}

}  // namespace

int main(int argc, char* argv[]) {
    torvella::SoundEngine::QuietLibraryLog();
    torvella::Identity::Declare();
    torvella::GameSettings settings(torvella::GameSettings::DefaultPath());
    torvella::GameLanguage language(
        ChosenLanguage(torvella::CommandLine::LanguageAsked(argc, argv), settings));
    torvella::CommandLine commandLine;
    if (const auto status = commandLine.Answer(argc, argv, language)) {
        return *status;
    }

    if (const auto problem = torvella::DisplayCheck::Problem()) {
        return Refuse(*problem);
    }

    QApplication application(argc, argv);
    language.Install();
    const QByteArray savePath = SavePath(commandLine);
    torvella::FontStandIns::Install();
    if (const auto problem = torvella::FontCheck::Problem()) {
        return Refuse(*problem);
    }

    torvella::QtAlarm alarm;
    torvella::forms::Runtime runtime(EndProgram);
    torvella::ClockSeededRandom random;
    torvella::Game game(runtime, alarm, random, savePath);
    // The title's first frame already in the look the player chose; the menus come later.
    game.SetHighContrast(settings.On(torvella::GameSettings::Switch::HighContrast));
    std::optional<torvella::SoundEngine> sound;
    std::optional<torvella::GameDesktop> desktop;
    // What the title does not show waits for its first frame, which comes sooner by as much:
    // the icon's sizes, which the window manager takes a moment later, the game window's
    // menus and the sound, whose device opens on a thread of its own.
    game.TitleStage().AfterFirstFrame([&game, &runtime, &settings, &sound, &desktop] {
        QApplication::setWindowIcon(torvella::Identity::WindowIcon());
        desktop.emplace(game, settings, [] { return QDBusConnection::sessionBus(); });
        sound.emplace(torvella::SoundCues::Cues(), CueFile, torvella::SoundEngine::Options{});
        desktop->AttachSound(*sound, runtime);
    });
    const torvella::EndSignals endSignals([&game] { game.End(torvella::EndReason::Signal); });
    // Started from within the event loop, so that a signal ends the program even while the
    // first message box waits for OK.
    QTimer::singleShot(0, &application, [&game] { game.Start(); });
    return QApplication::exec();
}
