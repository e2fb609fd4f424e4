// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

#include "desktop/GameSettings.h"
#include "session/Command.h"
#include "session/GameCommands.h"

class QAction;
class QMenu;
class QMenuBar;

namespace torvella {

namespace forms {
class Stage;
}

// The menu bar of the game's stage, made from the table of commands: Game (Pause, Speed,
// Statistics, Quit), Settings (the switches kept in the settings, and the language) and Help (Keys,
// About). Its actions hold the commands' keys, so that the menus show them, and belong to the
// window as well, so that the keys work while the bar is hidden. While they live, the
// commands keep their settings and F10 opens the Game menu.
class GameMenus : public QObject {
    Q_DECLARE_TR_FUNCTIONS(GameMenus)

  public:
    GameMenus(forms::Stage& stage, GameSettings& settings, GameCommands& commands);
    GameMenus(const GameMenus&) = delete;
    GameMenus& operator=(const GameMenus&) = delete;
    ~GameMenus() override;

    // Shows what each command can do and whether each switch is on, as the game stands: to
    // run after each change of the game's time or state.
    void Refresh();

    QMenuBar& Bar() { return *bar_; }
    QMenu& GameMenu() { return *gameMenu_; }

  protected:
    // Follows the window in and out of full screen, whichever key or menu took it there.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AddCommands();
    QMenu& MenuOf(Command::Menu menu);
    // A submenu of the Settings menu whose items are one choice: one check mark among them.
    QMenu& ChoiceMenu(QMenu*& menu, const QString& name, const QString& text);
    void AddLanguageMenu(QMenu& settings);
    // Keeps the choice, "" for the system's language, and tells when it is heard.
    void ChooseLanguage(const QString& code);
    QAction& AddAction(QMenu& menu, const QString& name, const QString& text);
    void OpenGameMenu();

    forms::Stage& stage_;
    GameSettings& settings_;
    GameCommands& commands_;
    QPointer<QMenuBar> bar_;
    QMenu* gameMenu_ = nullptr;
    QMenu* speedMenu_ = nullptr;
    QMenu* settingsMenu_ = nullptr;
    QMenu* effectsVolumeMenu_ = nullptr;
    QMenu* ambienceVolumeMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    std::vector<std::pair<QAction*, const Command*>> actions_;
};

}  // namespace torvella
