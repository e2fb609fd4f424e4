// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop/GameLanguage.h"
#include "monkey/PlayedGame.h"
#include "session/GameMenus.h"
#include "session/KeyTable.h"
#include "tests/CaseName.h"

namespace torvella {
namespace {

using Switch = GameSettings::Switch;

// The menus over the stage of a game under way, made from the game's commands and the
// settings as they are stored.
class GameMenusTest : public ::testing::Test {
  protected:
    // Each test starts with menus over a game already under way.
    GameMenusTest() { Make(); }

    void Make() {
        // The old menus go before new ones are built, so two GameMenus never exist over one stage
        // at once.
        menus.reset();
        menus = std::make_unique<GameMenus>(Stage(), *settings, played->game.Commands());
        // A shown stage is made the active window. The test stops if it never becomes active.
        if (Stage().isVisible()) {
            Stage().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Stage()));
        }
    }
    // Another run of the game, which shows its title until NEW GAME.
    void AtTheTitle() {
        // The menus were made over the stage of the game being replaced, so they are dropped
        // before that game is.
        menus.reset();
        played = std::make_unique<PlayedGame>();
        Make();
    }

    Game& TheGame() { return played->game; }
    forms::Stage& Stage() { return played->game.GameStage(); }
    // The settings as the next run of the game reads them.
    std::unique_ptr<GameSettings> NextRun() const {
        // Reads the settings anew from the file, as a fresh start of the game would.
        return std::make_unique<GameSettings>(SettingsPath());
    }
    void Store(Switch setting, bool on) {
        // The menus are dropped first. The value is stored through the current settings, then read
        // back from the file. Callers build new menus with Make afterwards.
        menus.reset();
        settings->Set(setting, on);
        settings = NextRun();
    }
    QString SettingsPath() const { return folder.filePath(QStringLiteral("torvella.conf")); }

    QAction& Action(const char* name) const {
        // Finds the item by its object name anywhere under the bar, and reports the name when none
        // has it.
        auto* action = menus->Bar().findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return *action;
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&Stage(), static_cast<Qt::Key>(key), modifiers);
    }
    QMessageBox* OpenBox() { return Stage().findChild<QMessageBox*>(); }

    // Members initialize in declaration order. folder must come before settings, whose initializer
    // reads its path, and menus, last, are destroyed first, before the game they sit over.
    QTemporaryDir folder;
    std::unique_ptr<GameSettings> settings = NextRun();
    std::unique_ptr<PlayedGame> played = Playing();
    std::unique_ptr<GameMenus> menus;

  private:
    static std::unique_ptr<PlayedGame> Playing() {
        auto game = std::make_unique<PlayedGame>();
        // NEW GAME has been chosen, so the game is under way rather than at its title.
        game->game.NewGame();
        return game;
    }
};

std::vector<QString> Texts(const QList<QAction*>& actions) {
    // Separators have no text, so they are left out and only named items remain.
    std::vector<QString> texts;
    for (const QAction* action : actions) {
        if (!action->isSeparator()) {
            texts.push_back(action->text());
        }
    }
    return texts;
}

TEST_F(GameMenusTest, TheBarHoldsGameSettingsAndHelpInThatOrder) {
    EXPECT_EQ(Texts(menus->Bar().actions()), (std::vector<QString>{"&Game", "&Settings", "&Help"}));
    EXPECT_EQ(Texts(menus->GameMenu().actions()),
              (std::vector<QString>{"&Pause", "&Speed", "S&tatistics", "&Quit"}));
    EXPECT_EQ(Stage().ShownMenuBar(), &menus->Bar());
}

// What a key did to the game: "paused", "x2", "ended" or "nothing".
std::string Outcome(PlayedGame& played) {
    // An ended game is reported as ended before its pause or speed is looked at.
    if (!played.ends.empty()) {
        return "ended";
    }
    if (played.game.Paused()) {
        return "paused";
    }
    return played.game.Speed() == 1 ? "nothing" : "x" + std::to_string(played.game.Speed());
}

struct KeyCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    // The speed the game runs at before the key.
    int speed;
    const char* outcome;
};

class GameMenusKeyTest : public GameMenusTest, public ::testing::WithParamInterface<KeyCase> {};

// The keys belong to the window: they work the same with the bar hidden.
TEST_P(GameMenusKeyTest, ReachesTheGameWithTheBarShownOrHidden) {
    // For each bar state, the setting is stored, a fresh game is started at the case's speed, the
    // menus are built over it, and only then is the key pressed.
    for (const bool barShown : {true, false}) {
        Store(Switch::MenuBarShown, barShown);
        played.reset();
        played = std::make_unique<PlayedGame>();
        TheGame().NewGame();
        TheGame().SetSpeed(GetParam().speed);
        Make();
        Key(GetParam().key, GetParam().modifiers);
        EXPECT_EQ(Outcome(*played), GetParam().outcome) << "bar shown " << barShown;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GameMenusKeyTest,
    ::testing::Values(KeyCase{"P", Qt::Key_P, Qt::NoModifier, 1, "paused"},
                      KeyCase{"Pause", Qt::Key_Pause, Qt::NoModifier, 1, "paused"},
                      KeyCase{"plus", Qt::Key_Plus, Qt::NoModifier, 1, "x2"},
                      KeyCase{"equals", Qt::Key_Equal, Qt::NoModifier, 1, "x2"},
                      KeyCase{"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, 1, "x2"},
                      KeyCase{"minus", Qt::Key_Minus, Qt::NoModifier, 4, "x2"},
                      KeyCase{"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, 4, "x2"},
                      KeyCase{"Ctrl Q", Qt::Key_Q, Qt::ControlModifier, 1, "ended"}),
    tests::CaseName());

TEST_F(GameMenusTest, ASpeedItemSetsItsRate) {
    Action("speed4").trigger();
    EXPECT_EQ(TheGame().Speed(), 4);
    Action("speed1").trigger();
    EXPECT_EQ(TheGame().Speed(), 1);
}

TEST_F(GameMenusTest, CheckMarksShowThePauseAndTheSpeedOfTheGame) {
    EXPECT_FALSE(Action("pause").isChecked());
    EXPECT_TRUE(Action("speed1").isChecked());
    TheGame().SetSpeed(2);
    TheGame().TogglePause();
    // The game was changed directly, not through the menus, so the marks follow only after
    // Refresh.
    menus->Refresh();
    EXPECT_TRUE(Action("pause").isChecked());
    EXPECT_FALSE(Action("speed1").isChecked());
    EXPECT_TRUE(Action("speed2").isChecked());
    EXPECT_FALSE(Action("speed4").isChecked());
    Action("pause").trigger();
    EXPECT_FALSE(Action("pause").isChecked());
    EXPECT_FALSE(TheGame().Paused());
}

// Before a game is under way there is nothing to pause: the item that a player could still
// reach shows that nothing happened.
TEST_F(GameMenusTest, APauseTheGameRefusesShowsAsRefused) {
    AtTheTitle();
    QAction& pause = Action("pause");
    // The item is enabled by hand to reach it at the title. The game refuses the pause, and the
    // item ends unchecked and disabled again.
    pause.setEnabled(true);
    pause.trigger();
    EXPECT_FALSE(pause.isChecked());
    EXPECT_FALSE(pause.isEnabled());
}

TEST_F(GameMenusTest, WhatTheGameCannotDoNowIsDisabled) {
    AtTheTitle();
    for (const char* name : {"pause", "speed1", "speed2", "speed4", "faster", "slower"}) {
        EXPECT_FALSE(Action(name).isEnabled()) << name;
    }
    for (const char* name : {"quit", "pauseWhenInactive", "notifyWhenDone", "fullScreen",
                             "showMenuBar", "keys", "about"}) {
        EXPECT_TRUE(Action(name).isEnabled()) << name;
    }
}

// Paused, the game is under its veil, where the next key only resumes, whatever command its
// item in the menus gives; the items themselves still work.
TEST_F(GameMenusTest, UnderTheVeilAKeyOnlyResumesAndTheMenusStillWork) {
    // Each key would otherwise speed up, slow down, hide the bar or quit. Under the veil it must
    // only resume: the speed stays 2, the game does not end, and the bar stays shown.
    for (const auto& [key, modifiers] :
         std::vector<std::pair<int, Qt::KeyboardModifiers>>{{Qt::Key_Plus, Qt::NoModifier},
                                                            {Qt::Key_Minus, Qt::NoModifier},
                                                            {Qt::Key_M, Qt::ControlModifier},
                                                            {Qt::Key_Q, Qt::ControlModifier}}) {
        TheGame().SetSpeed(2);
        Key(Qt::Key_P);
        ASSERT_TRUE(TheGame().Paused());
        Key(key, modifiers);
        EXPECT_FALSE(TheGame().Paused()) << key;
        EXPECT_EQ(TheGame().Speed(), 2) << key;
        EXPECT_TRUE(played->ends.empty()) << key;
        EXPECT_GT(Stage().MenuBarHeight(), 0) << key;
    }
    // A menu item still acts while paused: the speed changes and the pause stays.
    Key(Qt::Key_P);
    Action("speed4").trigger();
    EXPECT_EQ(TheGame().Speed(), 4);
    EXPECT_TRUE(TheGame().Paused());
}

// EXIT tells assistive technology the key that the Quit command takes.
TEST_F(GameMenusTest, ExitNamesTheKeyOfQuit) {
    // The bar window's control and the Quit item carry the same key sequence, which is Ctrl+Q.
    EXPECT_EQ(played->BarWindow().EtiRess[4]->Shortcut, Action("quit").shortcut());
    EXPECT_EQ(Action("quit").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

struct SwitchCase {
    const char* what;
    const char* action;
    Switch setting;
};

class GameMenusSwitchTest : public GameMenusTest,
                            public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(GameMenusSwitchTest, IsKeptInTheSettingsAndShownChecked) {
    const Switch setting = GetParam().setting;
    // The item starts checked as the setting's default. Triggering it flips the value both in the
    // live settings and in the file. Menus rebuilt from the file show the flipped value.
    const bool fallback = GameSettings::Default(setting);
    QAction& item = Action(GetParam().action);
    EXPECT_TRUE(item.isCheckable());
    EXPECT_EQ(item.isChecked(), fallback);
    item.trigger();
    EXPECT_EQ(settings->On(setting), !fallback);
    EXPECT_EQ(NextRun()->On(setting), !fallback);

    settings = NextRun();
    Make();
    EXPECT_EQ(Action(GetParam().action).isChecked(), !fallback);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, GameMenusSwitchTest,
    ::testing::Values(
        SwitchCase{"pause when inactive", "pauseWhenInactive", Switch::PauseWhenInactive},
        SwitchCase{"notify when done", "notifyWhenDone", Switch::NotifyWhenDone},
        SwitchCase{"full screen", "fullScreen", Switch::FullScreen},
        SwitchCase{"show menu bar", "showMenuBar", Switch::MenuBarShown},
        SwitchCase{"sound", "sound", Switch::SoundOn},
        SwitchCase{"sea ambience", "seaAmbience", Switch::SeaAmbience},
        SwitchCase{"mute when inactive", "muteWhenInactive", Switch::MuteWhenInactive},
        SwitchCase{"high contrast", "highContrast", Switch::HighContrast}),
    tests::CaseName());

// The look changes with the item, at once, and the next run of the game starts in it.
TEST_F(GameMenusTest, HighContrastTakesEffectAtOnceAndAtTheNextStart) {
    EXPECT_FALSE(TheGame().HighContrastOn());
    // The item changes the game's look at once, and the stored value carries it into a new run at
    // the title, where it can be turned off again.
    Action("highContrast").trigger();
    EXPECT_TRUE(TheGame().HighContrastOn());
    EXPECT_TRUE(Action("highContrast").isChecked());

    settings = NextRun();
    AtTheTitle();
    EXPECT_TRUE(TheGame().HighContrastOn());
    EXPECT_TRUE(Action("highContrast").isChecked());
    Action("highContrast").trigger();
    EXPECT_FALSE(TheGame().HighContrastOn());
    EXPECT_FALSE(Action("highContrast").isChecked());
    EXPECT_FALSE(NextRun()->On(Switch::HighContrast));
}

struct VolumeCase {
    const char* what;
    const char* prefix;
    GameSettings::Volume volume;
};

class GameMenusVolumeTest : public GameMenusTest,
                            public ::testing::WithParamInterface<VolumeCase> {};

// One step of five checked, the one kept in the settings, for assistive technology too.
TEST_P(GameMenusVolumeTest, IsOneCheckedChoiceKeptInTheSettings) {
    // Items are found by prefix and percent, for example "effectsVolume25".
    const auto item = [this](int percent) -> QAction& {
        return Action((std::string(GetParam().prefix) + std::to_string(percent)).c_str());
    };
    const auto checked = [&item] {
        std::vector<int> steps;
        for (const int percent : {0, 25, 50, 75, 100}) {
            if (item(percent).isChecked()) {
                steps.push_back(percent);
            }
        }
        return steps;
    };
    // Exactly one step, 50, is checked at the start. The group is exclusive, so choosing 25
    // unchecks 50.
    EXPECT_EQ(checked(), std::vector<int>{50});
    ASSERT_NE(item(50).actionGroup(), nullptr);
    EXPECT_TRUE(item(50).actionGroup()->isExclusive());
    item(25).trigger();
    EXPECT_EQ(checked(), std::vector<int>{25});
    EXPECT_EQ(NextRun()->VolumeOf(GetParam().volume), 25);
    settings = NextRun();
    Make();
    EXPECT_EQ(checked(), std::vector<int>{25});
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, GameMenusVolumeTest,
    ::testing::Values(VolumeCase{"effects", "effectsVolume", GameSettings::Volume::Effects},
                      VolumeCase{"ambience", "ambienceVolume", GameSettings::Volume::Ambience}),
    tests::CaseName());

TEST_F(GameMenusTest, MTurnsTheSoundOffAndOnAgain) {
    // M flips the stored sound setting and the item's mark, and a second M flips both back.
    Key(Qt::Key_M);
    EXPECT_FALSE(NextRun()->On(Switch::SoundOn));
    EXPECT_FALSE(Action("sound").isChecked());
    Key(Qt::Key_M);
    EXPECT_TRUE(NextRun()->On(Switch::SoundOn));
    EXPECT_TRUE(Action("sound").isChecked());
}

TEST_F(GameMenusTest, PauseWhenInactiveIsPassedOnAtTheStartAndAtEachChange) {
    // The setting reaches the game when the menus are made, and again each time the item is
    // triggered.
    EXPECT_FALSE(TheGame().PausesWhenInactive());
    Store(Switch::PauseWhenInactive, true);
    Make();
    EXPECT_TRUE(TheGame().PausesWhenInactive());
    Action("pauseWhenInactive").trigger();
    EXPECT_FALSE(TheGame().PausesWhenInactive());
}

TEST_F(GameMenusTest, CtrlMHidesTheBarAndShowsItAgain) {
    forms::Stage& stage = Stage();
    // The bar's height is taken before hiding it, so that showing it again can be checked to
    // restore the same height.
    const int barHeight = stage.MenuBarHeight();
    ASSERT_GT(barHeight, 0);
    Key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(stage.MenuBarHeight(), 0);
    EXPECT_FALSE(NextRun()->On(Switch::MenuBarShown));
    Key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(stage.MenuBarHeight(), barHeight);
    EXPECT_TRUE(NextRun()->On(Switch::MenuBarShown));
}

TEST_F(GameMenusTest, FullScreenFollowsTheWindowWhicheverKeyLeavesIt) {
    forms::Stage& stage = Stage();
    Key(Qt::Key_F11);
    EXPECT_TRUE(stage.isFullScreen());
    // The whole screen, the design at the largest scale under the bar, letterboxed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stage.size() == QSize(1024, 768); }));
    EXPECT_DOUBLE_EQ(stage.Scale(), (768.0 - stage.MenuBarHeight()) / 768);
    EXPECT_TRUE(Action("fullScreen").isChecked());
    EXPECT_TRUE(NextRun()->On(Switch::FullScreen));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(stage.isFullScreen());
    EXPECT_FALSE(Action("fullScreen").isChecked());
    EXPECT_FALSE(NextRun()->On(Switch::FullScreen));
}

TEST_F(GameMenusTest, AGameLeftInFullScreenOpensInFullScreen) {
    forms::Stage& stage = Stage();
    // The stage is hidden before the setting is stored, so showing it afterwards must apply full
    // screen from the stored setting.
    stage.hide();
    Store(Switch::FullScreen, true);
    Make();
    stage.show();
    EXPECT_TRUE(stage.isFullScreen());
}

TEST_F(GameMenusTest, F10OpensTheGameMenuWithTheBarShownOrHidden) {
    for (const bool barShown : {true, false}) {
        Store(Switch::MenuBarShown, barShown);
        Make();
        // F10 must open the Game menu as the active popup whether or not the bar is shown. The
        // menu is closed before the next round.
        Key(Qt::Key_F10);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return QApplication::activePopupWidget() == &menus->GameMenu();
        })) << "bar shown "
            << barShown;
        menus->GameMenu().close();
    }
}

TEST_F(GameMenusTest, AltWithAMenusLetterOpensThatMenu) {
    // Alt+H must open a popup that is a QMenu titled "&Help".
    Key(Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Help"));
    menu->close();
}

TEST_F(GameMenusTest, AboutNamesTheGameItsVersionLicenceAndCopyrightWithItsIcon) {
    // A known version is set so the About box's text can be checked for it.
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    Action("about").trigger();
    QMessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    for (const char* part : {"TORVELLA II", "9.8.7", "GPL-3.0-or-later", "Copyright"}) {
        EXPECT_TRUE(box->text().contains(QLatin1String(part))) << part;
    }
    EXPECT_FALSE(box->iconPixmap().isNull());
    box->close();
}

TEST_F(GameMenusTest, KeysShowsEveryRowOfTheKeyTable) {
    Action("keys").trigger();
    QMessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    // Every row the key table makes from the game's commands must appear in the Keys box,
    // HTML-escaped as the box shows it.
    for (const KeyTable::Row& row : KeyTable::Rows(TheGame().Commands().Rows())) {
        EXPECT_TRUE(box->text().contains(row.keys.toHtmlEscaped())) << row.keys.toStdString();
    }
    box->close();
}

// A command is declared once: its menu item holds every key it takes, and the Keys box names
// the keys it shows, in the words of the table.
TEST_F(GameMenusTest, EveryCommandShowsItsKeysInItsItemAndInTheKeysBox) {
    Action("keys").trigger();
    QMessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    for (const Command& command : TheGame().Commands().Rows()) {
        SCOPED_TRACE(command.name);
        // Only commands with a menu item are checked against their item's shortcuts. Only those
        // with help must appear in the box, with their first shownKeys keys in native text.
        if (command.menu != Command::Menu::None) {
            EXPECT_EQ(Action(command.name.c_str()).shortcuts(), command.keys);
        }
        if (command.help == nullptr) {
            continue;
        }
        EXPECT_GE(command.shownKeys, 1);
        EXPECT_TRUE(box->text().contains(
            KeyTable::What({{}, command.help, command.helpKeys}).toHtmlEscaped()));
        for (int key = 0; key < command.shownKeys; ++key) {
            EXPECT_TRUE(box->text().contains(
                command.keys.at(key).toString(QKeySequence::NativeText).toHtmlEscaped()));
        }
    }
    box->close();
}

// The language chosen is kept for the next run, which speaks it; the game under way keeps
// its words, and the box says when the choice will be heard.
TEST_F(GameMenusTest, ALanguageChosenIsKeptAndSpokenFromTheNextStart) {
    EXPECT_TRUE(Action("language-system").isChecked());
    Action("language-fr").trigger();
    EXPECT_TRUE(Action("language-fr").isChecked());
    EXPECT_FALSE(Action("language-system").isChecked());
    EXPECT_EQ(NextRun()->Language(), QLatin1String("fr"));
    QMessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(QString::fromUtf8("Fran\u00e7ais")))
        << box->text().toStdString();
    box->close();
    // OpenBox finds the first QMessageBox under the stage. A closed box still alive would be found
    // again, so this one is deleted.
    delete box;

    Action("language-system").trigger();
    // Choosing the system's language stores an empty language.
    EXPECT_TRUE(NextRun()->Language().isEmpty());
    settings = NextRun();
    Make();
    EXPECT_TRUE(Action("language-system").isChecked());
}

// Each language is listed by its own name, so that a player lost in another finds theirs.
TEST_F(GameMenusTest, TheLanguagesAreListedEachInItself) {
    EXPECT_EQ(Action("language-de").text(), QLatin1String("Deutsch"));
    EXPECT_EQ(Action("language-pt_BR").text(), QString::fromUtf8("Portugu\u00eas (Brasil)"));
    EXPECT_TRUE(
        Action("language-system").text().startsWith(QLatin1String("The system's language")));
}

struct QtWordsCase {
    const char* code;
    const char* quitKey;
    const char* ok;
};

class GameMenusLanguageTest : public GameMenusTest,
                              public ::testing::WithParamInterface<QtWordsCase> {};

// Qt names the keys in the menus, and words the boxes' buttons, from its own translations:
// the Keys box names the keys as the menus do, and OK reads as Qt says it.
TEST_P(GameMenusLanguageTest, TheKeysBoxNamesKeysAsTheMenusDoAndOKIsQtsWord) {
    // The German Qt translation file stands as proof that Qt's translations are installed at all.
    const QString qtWords =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    ASSERT_TRUE(QFileInfo::exists(qtWords)) << "no Qt translations: install qt6-translations-l10n";
    // The language is installed before the menus are rebuilt, so the rebuilt items name their keys
    // in its words.
    GameLanguage language(QString::fromLatin1(GetParam().code));
    language.Install();
    Make();
    const auto shown = [this](const char* name) {
        return Action(name).shortcut().toString(QKeySequence::NativeText);
    };
    EXPECT_EQ(shown("quit"), QString::fromUtf8(GetParam().quitKey));

    Action("keys").trigger();
    QMessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    for (const char* name : {"quit", "showMenuBar", "fullScreen"}) {
        EXPECT_TRUE(box->text().contains(shown(name))) << name << ": " << shown(name).toStdString();
    }
    // The box's OK button must read as Qt words it in that language.
    EXPECT_EQ(box->button(QMessageBox::Ok)->text(), QString::fromUtf8(GetParam().ok));
    box->close();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, GameMenusLanguageTest,
    ::testing::Values(QtWordsCase{"en", "Ctrl+Q", "OK"}, QtWordsCase{"de", "Strg+Q", "OK"},
                      QtWordsCase{"es", "Control+Q", "Aceptar"}, QtWordsCase{"fr", "Ctrl+Q", "OK"},
                      QtWordsCase{"it", "Ctrl+Q", "OK"}, QtWordsCase{"pt_BR", "Ctrl+Q", "OK"}),
    [](const ::testing::TestParamInfo<QtWordsCase>& info) {
        // Each case is named by its language code.
        return tests::CaseName::Identifier(info.param.code);
    });

}  // namespace
}  // namespace torvella
