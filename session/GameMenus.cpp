// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/GameMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStringList>
#include <utility>

#include "desktop/GameLanguage.h"
#include "forms/Stage.h"
#include "session/HelpBoxes.h"

namespace torvella {

GameMenus::GameMenus(forms::Stage& stage, GameSettings& settings, GameCommands commands)
    : stage_(stage), settings_(settings), commands_(std::move(commands)), bar_(new QMenuBar) {
    AddGameMenu();
    AddSettingsMenu();
    AddHelpMenu();
    stage_.CarryMenuBar(*bar_);
    stage_.ShowMenuBar(settings_.On(GameSettings::Switch::MenuBarShown));
    stage_.SetFullScreen(settings_.On(GameSettings::Switch::FullScreen));
    if (commands_.SetPauseWhenInactive) {
        commands_.SetPauseWhenInactive(settings_.On(GameSettings::Switch::PauseWhenInactive));
    }
    stage_.installEventFilter(this);
    Refresh();
}

GameMenus::~GameMenus() {
    delete bar_.data();
}

void GameMenus::Refresh() {
    if (commands_.Paused) {
        pause_->setChecked(commands_.Paused());
    }
    if (commands_.Speed) {
        const int speed = commands_.Speed();
        for (std::size_t index = 0; index < kRates.size(); ++index) {
            rates_.at(index)->setChecked(kRates.at(index) == speed);
        }
    }
}

bool GameMenus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &stage_ && event->type() == QEvent::WindowStateChange) {
        const bool on = stage_.isFullScreen();
        if (fullScreen_->isChecked() != on) {
            const QSignalBlocker quiet(fullScreen_);
            fullScreen_->setChecked(on);
            settings_.Set(GameSettings::Switch::FullScreen, on);
        }
    }
    return QObject::eventFilter(watched, event);
}

void GameMenus::AddGameMenu() {
    gameMenu_ = bar_->addMenu(tr("&Game"));
    pause_ = &AddAction(*gameMenu_, "pause", tr("&Pause"), commands_.TogglePause);
    pause_->setCheckable(true);
    pause_->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    AddSpeedMenu(*gameMenu_);
    gameMenu_->addSeparator();
    AddAction(*gameMenu_, "quit", tr("&Quit"), commands_.Quit)
        .setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // F10 opens the Game menu, where the bar is or, while it is hidden, at the window's corner.
    auto* openMenu = new QAction(bar_);
    openMenu->setObjectName(QStringLiteral("openMenu"));
    openMenu->setShortcut(QKeySequence(Qt::Key_F10));
    connect(openMenu, &QAction::triggered, this, [this] { OpenGameMenu(); });
    stage_.addAction(openMenu);
}

void GameMenus::AddSpeedMenu(QMenu& game) {
    QMenu* speed = game.addMenu(tr("&Speed"));
    auto* group = new QActionGroup(speed);
    for (std::size_t index = 0; index < kRates.size(); ++index) {
        const int rate = kRates.at(index);
        const QByteArray name = "speed" + QByteArray::number(rate);
        std::function<void()> command;
        if (commands_.SetSpeed) {
            command = [this, rate] { commands_.SetSpeed(rate); };
        }
        QAction& action =
            AddAction(*speed, name.constData(), QStringLiteral("x%1").arg(rate), command);
        action.setCheckable(true);
        group->addAction(&action);
        rates_.at(index) = &action;
    }
    speed->addSeparator();
    AddAction(*speed, "faster", tr("&Faster"), commands_.FasterSpeed)
        .setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
    AddAction(*speed, "slower", tr("S&lower"), commands_.SlowerSpeed)
        .setShortcut(QKeySequence(Qt::Key_Minus));
}

void GameMenus::AddSettingsMenu() {
    QMenu* menu = bar_->addMenu(tr("&Settings"));
    AddSwitch(*menu, "pauseWhenInactive", tr("Pause when the window is &inactive"),
              GameSettings::Switch::PauseWhenInactive);
    AddSwitch(*menu, "notifyWhenDone", tr("&Notify when work is done"),
              GameSettings::Switch::NotifyWhenDone);
    fullScreen_ =
        &AddSwitch(*menu, "fullScreen", tr("&Full screen"), GameSettings::Switch::FullScreen);
    fullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
    AddSwitch(*menu, "showMenuBar", tr("Show &menu bar"), GameSettings::Switch::MenuBarShown)
        .setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    AddLanguageMenu(*menu);
}

// Each language by its own name, so that a player lost in another finds theirs.
void GameMenus::AddLanguageMenu(QMenu& settings) {
    QMenu* menu = settings.addMenu(tr("&Language"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(menu);
    QStringList codes{QString()};
    codes << GameLanguage::Codes();
    for (const QString& code : codes) {
        const QString text = code.isEmpty()
                                 ? tr("The system's language (%1)")
                                       .arg(GameLanguage::OwnName(GameLanguage::SystemCode()))
                                 : GameLanguage::OwnName(code);
        const QByteArray name = "language-" + (code.isEmpty() ? "system" : code.toLatin1());
        QAction& action =
            AddAction(*menu, name.constData(), text, [this, code] { ChooseLanguage(code); });
        action.setCheckable(true);
        action.setChecked(code == settings_.Language());
        group->addAction(&action);
    }
}

void GameMenus::ChooseLanguage(const QString& code) {
    if (code == settings_.Language()) {
        return;
    }
    settings_.SetLanguage(code);
    const QString next = code.isEmpty() ? GameLanguage::SystemCode() : code;
    if (next != GameLanguage::Spoken()) {
        HelpBoxes::OpenLanguageChange(stage_, GameLanguage::OwnName(next));
    }
}

void GameMenus::AddHelpMenu() {
    QMenu* menu = bar_->addMenu(tr("&Help"));
    AddAction(*menu, "keys", tr("&Keys"), [this] { HelpBoxes::OpenKeys(stage_); });
    AddAction(*menu, "about", tr("&About TORVELLA II"), [this] { HelpBoxes::OpenAbout(stage_); });
}

QAction& GameMenus::AddAction(QMenu& menu, const char* name, const QString& text,
                              const std::function<void()>& command) {
    QAction* action = menu.addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setEnabled(static_cast<bool>(command));
    if (command) {
        connect(action, &QAction::triggered, this, [this, command] {
            command();
            Refresh();
        });
    }
    stage_.addAction(action);
    return *action;
}

QAction& GameMenus::AddSwitch(QMenu& menu, const char* name, const QString& text,
                              GameSettings::Switch setting) {
    QAction& action = AddAction(menu, name, text, [] {});
    action.setCheckable(true);
    action.setChecked(settings_.On(setting));
    connect(&action, &QAction::toggled, this, [this, setting](bool on) { Switched(setting, on); });
    return action;
}

void GameMenus::Switched(GameSettings::Switch setting, bool on) {
    settings_.Set(setting, on);
    switch (setting) {
        case GameSettings::Switch::PauseWhenInactive:
            if (commands_.SetPauseWhenInactive) {
                commands_.SetPauseWhenInactive(on);
            }
            break;
        case GameSettings::Switch::MenuBarShown:
            stage_.ShowMenuBar(on);
            break;
        case GameSettings::Switch::FullScreen:
            stage_.SetFullScreen(on);
            break;
        case GameSettings::Switch::NotifyWhenDone:
            break;
    }
}

void GameMenus::OpenGameMenu() {
    if (stage_.ShownMenuBar() != nullptr) {
        bar_->setActiveAction(gameMenu_->menuAction());
    } else {
        gameMenu_->popup(stage_.mapToGlobal(QPoint(0, 0)));
    }
}

}  // namespace torvella
