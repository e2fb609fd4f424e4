// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <array>

#include "desktop/GameSettings.h"
#include "session/GameCommands.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace torvella {

namespace forms {
class Stage;
}

// The menu bar of the game's stage: Game (Pause, Speed, Quit), Settings (the switches kept
// in the settings and the language) and Help (Keys, About). Its actions hold the game's keys, so
// that the menus show them, and belong to the window as well, so that the keys work while the bar
// is hidden. F10 opens the Game menu.
class GameMenus : public QObject {
    Q_DECLARE_TR_FUNCTIONS(GameMenus)

  public:
    static constexpr std::array<int, 3> kRates = {1, 2, 4};

    GameMenus(forms::Stage& stage, GameSettings& settings, GameCommands commands);
    GameMenus(const GameMenus&) = delete;
    GameMenus& operator=(const GameMenus&) = delete;
    ~GameMenus() override;

    // Shows the game's pause and speed as they are now: to run after each change of either.
    void Refresh();

    QMenuBar& Bar() { return *bar_; }
    QMenu& GameMenu() { return *gameMenu_; }

  protected:
    // Follows the window in and out of full screen, whichever key or menu took it there.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AddGameMenu();
    void AddSpeedMenu(QMenu& game);
    void AddSettingsMenu();
    void AddLanguageMenu(QMenu& settings);
    // Keeps the choice, "" for the system's language, and tells when it is heard.
    void ChooseLanguage(const QString& code);
    void AddHelpMenu();
    QAction& AddAction(QMenu& menu, const char* name, const QString& text,
                       const std::function<void()>& command);
    QAction& AddSwitch(QMenu& menu, const char* name, const QString& text,
                       GameSettings::Switch setting);
    void Switched(GameSettings::Switch setting, bool on);
    void OpenGameMenu();

    forms::Stage& stage_;
    GameSettings& settings_;
    GameCommands commands_;
    QPointer<QMenuBar> bar_;
    QMenu* gameMenu_ = nullptr;
    QAction* pause_ = nullptr;
    QAction* fullScreen_ = nullptr;
    std::array<QAction*, kRates.size()> rates_{};
};

}  // namespace torvella
