// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <set>
#include <vector>

#include "desktop/GameLanguage.h"
#include "save/SavedGameJson.h"
#include "session/GameDesktop.h"
#include "session/WorkDoneNotices.h"
#include "tests/windows/LanguageFixture.h"

namespace torvella {
namespace {

// A language for tests alone: every text comes back between markers and 40 % longer, so a
// text that does not pass through the translations shows without them, and one whose room
// is measured for the English shows the longer text.
class PseudoTranslator : public QTranslator {
  public:
    QString translate(const char* /*context*/, const char* sourceText,
                      const char* /*disambiguation*/, int /*n*/) const override {
        const QString text = QString::fromUtf8(sourceText);
        return QStringLiteral("\u27e6") + text + QString(text.size() * 2 / 5, u'~') +
               QStringLiteral("\u27e7");
    }
    bool isEmpty() const override { return false; }
};

class InPseudoLanguage : public ::testing::Test {
  protected:
    InPseudoLanguage() { QCoreApplication::installTranslator(&pseudo_); }
    ~InPseudoLanguage() override { QCoreApplication::removeTranslator(&pseudo_); }

  private:
    PseudoTranslator pseudo_;
};

class PseudoLanguageTest : public GameFixtureOn<InPseudoLanguage> {
  protected:
    // What is not words: figures, the game's name, the speeds and the languages' own names.
    static bool IsWords(const QString& text) {
        static const QRegularExpression kNotWords(
            QStringLiteral("^(-?[0-9]*(\\.[0-9]+)?|TORVELLA II|x[124])$"));
        return !kNotWords.match(text).hasMatch() && !IsLanguageName(text);
    }
    static bool IsLanguageName(const QString& text) {
        const QStringList& codes = GameLanguage::Codes();
        return std::any_of(codes.begin(), codes.end(), [&text](const QString& code) {
            return GameLanguage::OwnName(code) == text;
        });
    }

    void Expect(const QString& text, const QString& where) {
        if (IsWords(text) && seen_.insert(text).second) {
            EXPECT_TRUE(text.startsWith(u'\u27e6') && text.endsWith(u'\u27e7'))
                << where.toStdString() << ": \"" << text.toStdString()
                << "\" does not pass through the translations";
        }
    }

    // Every name, description and value the accessibility tree gives under the stage.
    void ExpectTranslatedStage(forms::Stage& stage, const QString& where) {
        for (QAccessibleInterface* face : AccessibleFaces(stage)) {
            for (const QAccessible::Text kind :
                 {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
                Expect(face->text(kind), where);
            }
        }
    }

    void ExpectTranslatedMenus(const QMenu& menu) {
        for (const QAction* action : menu.actions()) {
            if (!action->isSeparator()) {
                Expect(action->text(), QStringLiteral("menu ") + menu.title());
            }
            if (action->menu() != nullptr) {
                Expect(action->menu()->title(), QStringLiteral("menu"));
                ExpectTranslatedMenus(*action->menu());
            }
        }
    }

  private:
    std::set<QString> seen_;
};

// The texts a player reads or hears on every screen, in the menus and in a message box.
TEST_F(PseudoLanguageTest, EveryTextShownOrReadPassesThroughTheTranslations) {
    QTemporaryDir folder;
    GameSettings settings(folder.filePath(QStringLiteral("torvella.conf")));
    GameDesktop desktop(game, settings,
                        [] { return QDBusConnection(QStringLiteral("no bus in this test")); });
    ExpectTranslatedStage(game.TitleStage(), QStringLiteral("title"));
    NewGame();
    ExpectTranslatedStage(game.GameStage(), QStringLiteral("overview"));
    for (QAction* menu : desktop.Menus().Bar().actions()) {
        Expect(menu->text(), QStringLiteral("menu bar"));
        ExpectTranslatedMenus(*menu->menu());
    }
    Click(OverviewWindow().EtiConsCenter);
    SetStocks({"5000", "5000", "5000", "5000"});
    SelectLine(0);
    ExpectTranslatedStage(game.GameStage(), QStringLiteral("construction, a line chosen"));
    Click(ConstructionWindow().EtiBuild);
    ExpectTranslatedStage(game.GameStage(), QStringLiteral("construction, building"));
    Click(ConstructionWindow().EtiBack);
    Click(OverviewWindow().EtiRessCenter);
    Click(RessourceWindow().ImgAnemon);
    ASSERT_EQ(boxes.size(), 1U);
    Expect(boxes.front(), QStringLiteral("the clown fish's box"));
    Click(*RessourceWindow().Label1[0]);
    ExpectTranslatedStage(game.GameStage(), QStringLiteral("resource center, SEA WEED chosen"));
    game.TogglePause();
    ExpectTranslatedStage(game.GameStage(), QStringLiteral("paused"));
}

// The box about a saved game that cannot be used, with its reason and what follows from it:
// a file that is no saved game, and one whose contents play cannot have made.
TEST_F(PseudoLanguageTest, TheSavedGamesBoxPassesThroughTheTranslations) {
    SavedGame tooFast;
    tooFast.Speed = 3;
    for (const QByteArray& contents :
         {QByteArray("{\"format\": 1}"), SavedGameJson::Write(tooFast)}) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("saved-game.json"));
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(contents);
        damaged.close();
        PlayedGame started(path);
        ASSERT_EQ(started.boxes.size(), 1U) << contents.toStdString();
        const QString& box = started.boxes.front();
        Expect(box, QStringLiteral("the saved game's box"));
        // The sentence, the reason in it and what follows, each translated.
        EXPECT_EQ(box.count(u'\u27e6'), 3) << box.toStdString();
    }
}

// The word a desktop notification carries when work is done behind another window.
TEST_F(PseudoLanguageTest, TheNoticeOfWorkDonePassesThroughTheTranslations) {
    QTemporaryDir folder;
    GameSettings settings(folder.filePath(QStringLiteral("torvella.conf")));
    std::vector<QString> told;
    const WorkDoneNotices notices(game.World(), game.GameStage(), settings,
                                  [&told](const QString& line) { told.push_back(line); });
    QWidget other;
    other.resize(100, 100);
    other.show();
    OpenRessource();
    Click(*RessourceWindow().Label1[2]);
    Click(RessourceWindow().ImgAnemon);
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Advance(kOrderTick * 107);
    ASSERT_EQ(told.size(), 1U);
    Expect(told.front(), QStringLiteral("notice"));
    EXPECT_TRUE(told.front().contains(QStringLiteral("\u27e6CORAL"))) << told.front().toStdString();
}

}  // namespace
}  // namespace torvella
