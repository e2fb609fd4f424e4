// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAccessibleActionInterface>

#include "tests/windows/GameFixture.h"

namespace torvella {
namespace {

// What a screen reader learns of the game's painted controls.
class AccessibleGameTest : public GameFixture {
  protected:
    // Each helper below goes through this interface. Name, Actions and Press call methods on it
    // with no null check, so they assume the control has one.
    static QAccessibleInterface* Face(const forms::Control& control) {
        return control.Accessible();
    }
    static QString Name(const forms::Control& control) {
        return Face(control)->text(QAccessible::Name);
    }
    // A control with no action interface reads as an empty list. That is how the stock test tells
    // that a plain figure offers nothing to press.
    static QStringList Actions(const forms::Control& control) {
        auto* actions = Face(control)->actionInterface();
        return actions == nullptr ? QStringList() : actions->actionNames();
    }
    // Sends the same press action a screen reader sends, so the game's click path runs with no
    // mouse event. It assumes the control has an action interface.
    static void Press(const forms::Control& control) {
        Face(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // Lists the stage's accessible children by name, in index order, which is the order a reader
    // walks them.
    QStringList ChildNames(forms::Stage& stage) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&stage);
        QStringList names;
        for (int index = 0; index < face->childCount(); ++index) {
            names << face->child(index)->text(QAccessible::Name);
        }
        return names;
    }
};

TEST_F(AccessibleGameTest, EveryScreenShowsItsNamedControls) {
    // The title stage must have exactly these two children, in this order. The game stage is only
    // checked for containing the listed names, so extra children there don't fail it.
    EXPECT_EQ(ChildNames(game.TitleStage()), (QStringList{"TORVELLA II", "NEW GAME"}));
    EXPECT_EQ(Face(TitreWindow().EtiNew)->role(), QAccessible::Button);
    Press(TitreWindow().EtiNew);
    const QStringList overview = ChildNames(game.GameStage());
    for (const char* name :
         {"OVERVIEW", "RESSOURCE CENTER", "CONSTRUCTION CENTER", "SEA WEED stock 100",
          "GLASS FISH stock 200", "CORAL stock 100", "SEASHELL stock 50", "EXIT"}) {
        EXPECT_TRUE(overview.contains(name)) << name;
    }
    EXPECT_EQ(Face(OverviewWindow().ImgConsCenter)->role(), QAccessible::Button);
    EXPECT_EQ(Face(OverviewWindow().ImgConsCenter)->text(QAccessible::Description),
              "pink tube sponges with two dark fish");
    // Pressing the image itself, not its label, shows that the picture works as the button its
    // role above says it is.
    Press(OverviewWindow().ImgRessCenter);
    Ressource& r = RessourceWindow();
    EXPECT_TRUE(r.Visible());
    EXPECT_EQ(Name(*r.EtiRess[3]), "SEASHELL income 25");
    EXPECT_EQ(Name(r.ImgRess), "no resource chosen");
    // Choosing the second resource renames the picture and its description, and marks that label
    // "chosen".
    Press(*r.Label1[1]);
    EXPECT_EQ(Name(r.ImgRess), "GLASS FISH picture");
    EXPECT_EQ(Face(r.ImgRess)->text(QAccessible::Description),
              "a dense school of small golden fish");
    EXPECT_EQ(Face(*r.Label1[1])->text(QAccessible::Description), "chosen");
}

// The focus ring is for the eyes of keyboard players; a screen reader hears the focus of
// every screen however the player plays.
TEST_F(AccessibleGameTest, AScreenReaderHearsTheFocusOfEveryScreenInAMouseOnlyGame) {
    // On each screen the same control must be both the stage's focus child and flagged focused
    // itself. Only clicks lead here, never a key press.
    const auto heard = [](const char* screen, const forms::Control& control) {
        SCOPED_TRACE(screen);
        QAccessibleInterface* stage =
            QAccessible::queryAccessibleInterface(&control.OwnerForm().GetStage());
        EXPECT_EQ(stage->focusChild(), Face(control));
        EXPECT_TRUE(Face(control)->state().focused);
    };
    heard("title", TitreWindow().EtiNew);
    NewGame();
    heard("overview", OverviewWindow().ImgRessCenter);
    Click(OverviewWindow().EtiConsCenter);
    heard("construction center", ConstructionWindow().ListBuild);
    Click(ConstructionWindow().EtiBack);
    Click(OverviewWindow().ImgRessCenter);
    heard("resource center", *RessourceWindow().Label1[5]);
}

TEST_F(AccessibleGameTest, TheStockFiguresAreReadButOfferNothingToPress) {
    NewGame();
    Bar& bar = BarWindow();
    // Indices below Ledger::kResources are the stock figures. Index 4, EXIT, is then checked on
    // its own as the one figure that is a button with exactly the press action.
    for (std::size_t i = 0; i < Ledger::kResources; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Face(*bar.EtiRess[i])->role(), QAccessible::StaticText);
        EXPECT_TRUE(Actions(*bar.EtiRess[i]).isEmpty());
        EXPECT_FALSE(Face(*bar.EtiRess[i])->state().focusable);
    }
    EXPECT_EQ(Face(*bar.EtiRess[4])->role(), QAccessible::Button);
    EXPECT_EQ(Actions(*bar.EtiRess[4]), QStringList{QAccessibleActionInterface::pressAction()});
}

// BARRACK costs 100, 100, 500, 250 against stocks of 100, 200, 100, 50.
TEST_F(AccessibleGameTest, ThePricesSayInWordsWhetherTheStockCoversThem) {
    OpenConstruction();
    forms::ListBox& list = ConstructionWindow().ListBuild;
    ASSERT_EQ(Face(list)->childCount(), 4);
    // Selects the line through its own press action, as a reader would, and not through the
    // fixture's SelectLine.
    Face(list)->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Face(list)->child(0)->state().selected);
    const auto& cost = BarWindow().EtiCost;
    EXPECT_EQ(Name(*cost[0]), "SEA WEED price 100, covered by the 100 in stock");
    EXPECT_EQ(Name(*cost[1]), "GLASS FISH price 100, covered by the 200 in stock");
    EXPECT_EQ(Name(*cost[2]), "CORAL price 500, more than the 100 in stock");
    EXPECT_EQ(Name(*cost[3]), "SEASHELL price 250, more than the 50 in stock");
    EXPECT_EQ(Name(ConstructionWindow().ImgBuild), "BARRACK picture");
}

TEST_F(AccessibleGameTest, BuildAndTheClownFishWorkThroughTheirActionsWithAProgressValue) {
    OpenConstruction();
    // With 1000 of each stock, the BARRACK price of 100, 100, 500, 250 leaves 900, 900, 500, 750.
    SetStocks({"1000", "1000", "1000", "1000"});
    Construction& c = ConstructionWindow();
    Face(c.ListBuild)
        ->child(0)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    Press(c.EtiBuild);
    EXPECT_EQ(BarStocks(), (Figures{"900", "900", "500", "750"}));
    EXPECT_TRUE(Face(c.EtiBuild)->state().disabled);
    EXPECT_TRUE(Face(c.ListBuild)->child(0)->state().disabled);
    Advance(10 * kBuildTick);
    ASSERT_EQ(Face(c.SCurrent)->role(), QAccessible::ProgressBar);
    // The progress value is the fill's width as a percentage of 5595 twips. The fill starts at 15
    // and grows 15 a tick, so after 10 ticks it is 165 of 5595, about 2.95.
    EXPECT_NEAR(Face(c.SCurrent)->valueInterface()->currentValue().toDouble(),
                100.0 * (15 + 10 * 15) / 5595, 1e-3);

    Press(c.EtiBack);
    Press(OverviewWindow().EtiRessCenter);
    Ressource& r = RessourceWindow();
    // Choosing the third resource and pressing the clown fish takes 50 and 100 from the first two
    // stocks: 900 and 900 become 850 and 800.
    Press(*r.Label1[2]);
    Press(r.ImgAnemon);
    EXPECT_EQ(BarStocks(), (Figures{"850", "800", "500", "750"}));
    EXPECT_FALSE(Face(r.SCurrent)->state().invisible);
}

}  // namespace
}  // namespace torvella
