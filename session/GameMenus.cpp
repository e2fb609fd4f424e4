// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/GameMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include "desktop/GameLanguage.h"
#include "forms/Stage.h"
#include "session/HelpBoxes.h"

namespace torvella {

// The commands get the settings and the way to the Game menu before anything else. The three menus
// are then made in bar order, and the command items go in before the Language submenu, which so
// comes last in Settings.
GameMenus::GameMenus(forms::Stage& stage, GameSettings& settings, GameCommands& commands)
    : stage_(stage), settings_(settings), commands_(commands), bar_(new QMenuBar) {
    commands_.AttachDesktop(settings_, [this] { OpenGameMenu(); });
    gameMenu_ = bar_->addMenu(tr("&Game"));
    settingsMenu_ = bar_->addMenu(tr("&Settings"));
    helpMenu_ = bar_->addMenu(tr("&Help"));
    AddCommands();
    AddLanguageMenu(*settingsMenu_);
    stage_.CarryMenuBar(*bar_);
    stage_.ShowMenuBar(settings_.On(GameSettings::Switch::MenuBarShown));
    stage_.SetFullScreen(settings_.On(GameSettings::Switch::FullScreen));
    stage_.installEventFilter(this);
    Refresh();
}

// bar_ is a QPointer: if the bar went with the stage first, data() is null and the delete does
// nothing.
GameMenus::~GameMenus() {
    commands_.DetachDesktop();
    delete bar_.data();
}

void GameMenus::Refresh() {
    for (const auto& [action, command] : actions_) {
        action->setEnabled(command->enabled());
        // Only commands with a checked test are switches; a plain item's check is left alone.
        if (command->checked) {
            action->setChecked(command->checked());
        }
    }
}

bool GameMenus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &stage_ && event->type() == QEvent::WindowStateChange) {
        const bool on = stage_.isFullScreen();
        // Written only when it differs from the window's state.
        if (settings_.On(GameSettings::Switch::FullScreen) != on) {
            settings_.Set(GameSettings::Switch::FullScreen, on);
        }
        Refresh();
    }
    return QObject::eventFilter(watched, event);
}

// The commands given by their keys alone have no item: the stage takes their keys.
void GameMenus::AddCommands() {
    // Each action's lambda and actions_ keep the address of its row, so the table behind Rows()
    // must outlive the menus and stay where it is.
    for (const Command& command : commands_.Rows()) {
        if (command.menu == Command::Menu::None) {
            continue;
        }
        // A submenu is made at its first command, so it stands where that command would.
        QMenu& menu = MenuOf(command.menu);
        if (command.separatorBefore) {
            menu.addSeparator();
        }
        QAction& action =
            AddAction(menu, QString::fromStdString(command.name),
                      QCoreApplication::translate("GameMenus", command.menuText.c_str()));
        action.setShortcuts(command.keys);
        action.setCheckable(static_cast<bool>(command.checked));
        // Only menus from ChoiceMenu have a group as a direct child. A deeper search would let the
        // Settings menu find a volume submenu's group and pull its switches into that choice.
        if (auto* group = menu.findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly)) {
            group->addAction(&action);
        }
        connect(&action, &QAction::triggered, this, [this, &command] {
            command.act();
            Refresh();
        });
        actions_.emplace_back(&action, &command);
    }
}

QMenu& GameMenus::MenuOf(Command::Menu menu) {
    switch (menu) {
        case Command::Menu::Speed:
            // Speed is made under Game at its first command; Menu::Game and any value not named
            // here fall to Game.
            if (speedMenu_ == nullptr) {
                speedMenu_ = gameMenu_->addMenu(tr("&Speed"));
            }
            return *speedMenu_;
        case Command::Menu::Settings:
            return *settingsMenu_;
        case Command::Menu::EffectsVolume:
            return ChoiceMenu(effectsVolumeMenu_, QStringLiteral("effectsVolumeMenu"),
                              tr("&Effects volume"));
        case Command::Menu::AmbienceVolume:
            return ChoiceMenu(ambienceVolumeMenu_, QStringLiteral("ambienceVolumeMenu"),
                              tr("Ambience &volume"));
        case Command::Menu::Help:
            return *helpMenu_;
        default:
            return *gameMenu_;
    }
}

QMenu& GameMenus::ChoiceMenu(QMenu*& menu, const QString& name, const QString& text) {
    if (menu == nullptr) {
        // Taken by reference, so the menu made at the first call is kept for the later ones.
        menu = settingsMenu_->addMenu(text);
        menu->setObjectName(name);
        // Exclusive, so that assistive technology tells the items as one choice.
        new QActionGroup(menu);
    }
    return *menu;
}

// Each language by its own name, so that a player lost in another finds theirs.
void GameMenus::AddLanguageMenu(QMenu& settings) {
    QMenu* menu = settings.addMenu(tr("&Language"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(menu);
    // The empty code, for the system's language, heads the list.
    QStringList codes{QString()};
    codes << GameLanguage::Codes();
    for (const QString& code : codes) {
        const QString text = code.isEmpty()
                                 ? tr("The system's language (%1)")
                                       .arg(GameLanguage::OwnName(GameLanguage::SystemCode()))
                                 : GameLanguage::OwnName(code);
        const QString name =
            QStringLiteral("language-") + (code.isEmpty() ? QStringLiteral("system") : code);
        QAction& action = AddAction(*menu, name, text);
        action.setCheckable(true);
        // The empty code is checked while the settings hold "", the system's language.
        action.setChecked(code == settings_.Language());
        group->addAction(&action);
        connect(&action, &QAction::triggered, this, [this, code] { ChooseLanguage(code); });
    }
}

void GameMenus::ChooseLanguage(const QString& code) {
    if (code == settings_.Language()) {
        return;
    }
    settings_.SetLanguage(code);
    // The box comes only when the language to be heard differs from the one spoken now: with
    // German spoken and German the system's, choosing the system's language stores "" and opens
    // nothing.
    const QString next = code.isEmpty() ? GameLanguage::SystemCode() : code;
    if (next != GameLanguage::Spoken()) {
        HelpBoxes::OpenLanguageChange(stage_, GameLanguage::OwnName(next));
    }
}

QAction& GameMenus::AddAction(QMenu& menu, const QString& name, const QString& text) {
    QAction* action = menu.addAction(text);
    action->setObjectName(name);
    stage_.addAction(action);
    return *action;
}

void GameMenus::OpenGameMenu() {
    // With the bar shown, Game opens on it as a click would; with the bar hidden, the menu pops up
    // at the stage's top-left corner in screen coordinates.
    if (stage_.ShownMenuBar() != nullptr) {
        bar_->setActiveAction(gameMenu_->menuAction());
    } else {
        gameMenu_->popup(stage_.mapToGlobal(QPoint(0, 0)));
    }
}

}  // namespace torvella
