// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAction>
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
#include <vector>

#include "desktop/GameLanguage.h"
#include "forms/Label.h"
#include "session/GameMenus.h"
#include "session/KeyTable.h"
#include "tests/CaseName.h"
#include "tests/forms/FormsFixture.h"

namespace torvella {
namespace {

using Switch = GameSettings::Switch;

// The menus over a stage of their own, the game's commands recorded by fakes.
class GameMenusTest : public forms::FormsFixture {
  protected:
    GameMenusTest() { ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight)); }

    GameCommands Fakes() {
        GameCommands commands;
        commands.TogglePause = Records("TogglePause");
        commands.Paused = [this] { return paused; };
        commands.SetSpeed = [this](int rate) {
            called.push_back("SetSpeed " + std::to_string(rate));
        };
        commands.Speed = [this] { return speed; };
        commands.FasterSpeed = Records("FasterSpeed");
        commands.SlowerSpeed = Records("SlowerSpeed");
        commands.SetPauseWhenInactive = [this](bool on) {
            called.push_back(on ? "PauseWhenInactive on" : "PauseWhenInactive off");
        };
        commands.Quit = Records("Quit");
        return commands;
    }

    void Make(GameCommands commands) {
        menus.reset();
        menus = std::make_unique<GameMenus>(stage, *settings, std::move(commands));
        stage.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    }
    void Make() { Make(Fakes()); }

    // The settings as the next run of the game reads them.
    std::unique_ptr<GameSettings> NextRun() const {
        return std::make_unique<GameSettings>(SettingsPath());
    }
    void Store(Switch setting, bool on) {
        menus.reset();
        settings->Set(setting, on);
        settings = NextRun();
    }
    QString SettingsPath() const { return folder.filePath(QStringLiteral("torvella.conf")); }

    QAction& Action(const char* name) const {
        auto* action = menus->Bar().findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return *action;
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&stage, static_cast<Qt::Key>(key), modifiers);
    }
    QMessageBox* OpenBox() const { return stage.findChild<QMessageBox*>(); }

    QTemporaryDir folder;
    std::unique_ptr<GameSettings> settings = NextRun();
    std::vector<std::string> called;
    bool paused = false;
    int speed = 1;
    std::unique_ptr<GameMenus> menus;

  private:
    std::function<void()> Records(const char* what) {
        return [this, what] { called.emplace_back(what); };
    }
};

std::vector<QString> Texts(const QList<QAction*>& actions) {
    std::vector<QString> texts;
    for (const QAction* action : actions) {
        if (!action->isSeparator()) {
            texts.push_back(action->text());
        }
    }
    return texts;
}

TEST_F(GameMenusTest, TheBarHoldsGameSettingsAndHelpInThatOrder) {
    Make();
    EXPECT_EQ(Texts(menus->Bar().actions()), (std::vector<QString>{"&Game", "&Settings", "&Help"}));
    EXPECT_EQ(Texts(menus->GameMenu().actions()),
              (std::vector<QString>{"&Pause", "&Speed", "&Quit"}));
    EXPECT_EQ(stage.ShownMenuBar(), &menus->Bar());
}

struct KeyCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* command;
};

class GameMenusKeyTest : public GameMenusTest, public ::testing::WithParamInterface<KeyCase> {};

// The keys belong to the window: they work the same with the bar hidden.
TEST_P(GameMenusKeyTest, ReachesTheGameWithTheBarShownOrHidden) {
    for (const bool barShown : {true, false}) {
        Store(Switch::MenuBarShown, barShown);
        Make();
        called.clear();
        Key(GetParam().key, GetParam().modifiers);
        EXPECT_EQ(called, std::vector<std::string>{GetParam().command}) << "bar shown " << barShown;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GameMenusKeyTest,
    ::testing::Values(KeyCase{"P", Qt::Key_P, Qt::NoModifier, "TogglePause"},
                      KeyCase{"Pause", Qt::Key_Pause, Qt::NoModifier, "TogglePause"},
                      KeyCase{"plus", Qt::Key_Plus, Qt::NoModifier, "FasterSpeed"},
                      KeyCase{"equals", Qt::Key_Equal, Qt::NoModifier, "FasterSpeed"},
                      KeyCase{"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, "FasterSpeed"},
                      KeyCase{"minus", Qt::Key_Minus, Qt::NoModifier, "SlowerSpeed"},
                      KeyCase{"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, "SlowerSpeed"},
                      KeyCase{"Ctrl Q", Qt::Key_Q, Qt::ControlModifier, "Quit"}),
    tests::CaseName());

TEST_F(GameMenusTest, ASpeedItemSetsItsRate) {
    Make();
    called.clear();
    Action("speed4").trigger();
    Action("speed1").trigger();
    EXPECT_EQ(called, (std::vector<std::string>{"SetSpeed 4", "SetSpeed 1"}));
}

TEST_F(GameMenusTest, CheckMarksShowThePauseAndTheSpeedOfTheGame) {
    Make();
    EXPECT_FALSE(Action("pause").isChecked());
    EXPECT_TRUE(Action("speed1").isChecked());
    paused = true;
    speed = 2;
    menus->Refresh();
    EXPECT_TRUE(Action("pause").isChecked());
    EXPECT_FALSE(Action("speed1").isChecked());
    EXPECT_TRUE(Action("speed2").isChecked());
    EXPECT_FALSE(Action("speed4").isChecked());
    // A pause the game refuses shows as refused.
    paused = false;
    Action("pause").trigger();
    EXPECT_FALSE(Action("pause").isChecked());
}

TEST_F(GameMenusTest, WhatTheGameCannotDoIsDisabledAndLeavesItsKeysToTheStage) {
    Make(GameCommands{});
    for (const char* name : {"pause", "speed1", "speed2", "speed4", "faster", "slower", "quit"}) {
        EXPECT_FALSE(Action(name).isEnabled()) << name;
    }
    for (const char* name :
         {"pauseWhenInactive", "notifyWhenDone", "fullScreen", "showMenuBar", "keys", "about"}) {
        EXPECT_TRUE(Action(name).isEnabled()) << name;
    }
    // The EXIT of the stage keeps Ctrl+Q.
    auto& form = runtime.Forms().Get<forms::RecordingForm>("F");
    auto& exitLabel = form.Add<forms::Label>(form, QRect(0, 0, 1500, 600), "EXIT", Sans(),
                                             0x00FFFFFF, Qt::AlignLeft, false);
    exitLabel.Shortcut = QKeySequence(Qt::CTRL | Qt::Key_Q);
    exitLabel.Click = form.Logs("Exit");
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(log.back(), "F.Exit");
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
    const bool fallback = GameSettings::Default(setting);
    Make();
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
    ::testing::Values(SwitchCase{"pause when inactive", "pauseWhenInactive",
                                 Switch::PauseWhenInactive},
                      SwitchCase{"notify when done", "notifyWhenDone", Switch::NotifyWhenDone},
                      SwitchCase{"full screen", "fullScreen", Switch::FullScreen},
                      SwitchCase{"show menu bar", "showMenuBar", Switch::MenuBarShown}),
    tests::CaseName());

TEST_F(GameMenusTest, PauseWhenInactiveIsPassedOnAtTheStartAndAtEachChange) {
    Store(Switch::PauseWhenInactive, true);
    Make();
    Action("pauseWhenInactive").trigger();
    EXPECT_EQ(called, (std::vector<std::string>{"PauseWhenInactive on", "PauseWhenInactive off"}));
}

TEST_F(GameMenusTest, CtrlMHidesTheBarAndShowsItAgain) {
    Make();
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
    Make();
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
        Key(Qt::Key_F10);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return QApplication::activePopupWidget() == &menus->GameMenu();
        })) << "bar shown "
            << barShown;
        menus->GameMenu().close();
    }
}

TEST_F(GameMenusTest, AltWithAMenusLetterOpensThatMenu) {
    Make();
    Key(Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Help"));
    menu->close();
}

TEST_F(GameMenusTest, AboutNamesTheGameItsVersionLicenceAndCopyrightWithItsIcon) {
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    Make();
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
    Make();
    Action("keys").trigger();
    QMessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    for (const KeyTable::Row& row : KeyTable::kRows) {
        EXPECT_TRUE(box->text().contains(QString::fromUtf8(row.keys).toHtmlEscaped())) << row.keys;
    }
    box->close();
}

// The language chosen is kept for the next run, which speaks it; the game under way keeps
// its words, and the box says when the choice will be heard.
TEST_F(GameMenusTest, ALanguageChosenIsKeptAndSpokenFromTheNextStart) {
    Make();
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
    delete box;

    Action("language-system").trigger();
    EXPECT_TRUE(NextRun()->Language().isEmpty());
    settings = NextRun();
    Make();
    EXPECT_TRUE(Action("language-system").isChecked());
}

// Each language is listed by its own name, so that a player lost in another finds theirs.
TEST_F(GameMenusTest, TheLanguagesAreListedEachInItself) {
    Make();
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
    const QString qtWords =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    ASSERT_TRUE(QFileInfo::exists(qtWords)) << "no Qt translations: install qt6-translations-l10n";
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
    EXPECT_EQ(box->button(QMessageBox::Ok)->text(), QString::fromUtf8(GetParam().ok));
    box->close();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, GameMenusLanguageTest,
    ::testing::Values(QtWordsCase{"en", "Ctrl+Q", "OK"}, QtWordsCase{"de", "Strg+Q", "OK"},
                      QtWordsCase{"es", "Control+Q", "Aceptar"}, QtWordsCase{"fr", "Ctrl+Q", "OK"},
                      QtWordsCase{"it", "Ctrl+Q", "OK"}, QtWordsCase{"pt_BR", "Ctrl+Q", "OK"}),
    [](const ::testing::TestParamInfo<QtWordsCase>& info) {
        return tests::CaseName::Identifier(info.param.code);
    });

}  // namespace
}  // namespace torvella
