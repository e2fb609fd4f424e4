// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTest>
#include <array>
#include <string>

#include "forms/Control.h"
#include "forms/Twips.h"
#include "monkey/PlayedGame.h"
#include "rules/ConstructionCenter.h"
#include "rules/Ledger.h"
#include "rules/ResourceCenter.h"
#include "windows/GameFonts.h"

namespace torvella {

// The real game on an alarm moved by hand, its message boxes and its end recorded. TestBase is made
// before the game: a test may give the application its translations there.
template <class TestBase>
class GameFixtureOn : public TestBase, public PlayedGame {
  protected:
    static constexpr qint64 kIncomeTick = Ledger::kIncomeTickMs;
    static constexpr qint64 kBuildTick = ConstructionCenter::kBuildTickMs;
    static constexpr qint64 kOrderTick = ResourceCenter::kOrderTickMs;

    // The stages take their title from it when the game makes them.
    static void SetUpTestSuite() {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("TORVELLA II"));
    }

    // The widget pixel of a point given in a form's twips.
    static QPoint Pixel(forms::Form& form, QPointF twips) {
        return form.GetStage().ToPixels(twips + form.ClientTwips().topLeft()).toPoint();
    }
    static QPoint Centre(const forms::Control& control) {
        return Pixel(control.OwnerForm(), control.RectInForm().center());
    }
    static void Click(forms::Form& form, QPointF twips) {
        QTest::mouseClick(&form.GetStage(), Qt::LeftButton, Qt::NoModifier, Pixel(form, twips));
    }
    static void Click(const forms::Control& control) {
        QTest::mouseClick(&control.OwnerForm().GetStage(), Qt::LeftButton, Qt::NoModifier,
                          Centre(control));
    }
    static void MoveTo(forms::Form& form, QPointF twips) {
        QTest::mouseMove(&form.GetStage(), Pixel(form, twips));
    }
    static void MoveTo(const forms::Control& control) {
        QTest::mouseMove(&control.OwnerForm().GetStage(), Centre(control));
    }

    void NewGame() { Click(TitreWindow().EtiNew); }
    void OpenConstruction() {
        NewGame();
        Click(OverviewWindow().EtiConsCenter);
    }
    void OpenRessource() {
        NewGame();
        Click(OverviewWindow().EtiRessCenter);
    }
    // Selects a line of the construction list as the player does.
    void SelectLine(int line) {
        forms::ListBox& list = ConstructionWindow().ListBuild;
        const QRectF box = list.RectInForm();
        const double lineHeight = QFontMetricsF(GameFonts::Caption().InTwips()).height();
        const double firstLine = box.top() + forms::Twips::kPerPixel;  // below the border
        Click(ConstructionWindow(),
              QPointF(box.left() + 400, firstLine + lineHeight * (line + 0.5)));
    }
    void SetStocks(const std::array<const char*, 4>& stocks) {
        runtime.Dispatch([&] {
            for (std::size_t i = 0; i < stocks.size(); ++i) {
                game.GetLedger().Stock(i) = stocks[i];
            }
        });
    }
    std::array<QString, 4> Shown(const std::array<forms::Label*, 4>& labels) const {
        return {labels[0]->Text(), labels[1]->Text(), labels[2]->Text(), labels[3]->Text()};
    }
    std::array<QString, 4> BarStocks() {
        const auto& r = BarWindow().EtiRess;
        return {r[0]->Text(), r[1]->Text(), r[2]->Text(), r[3]->Text()};
    }
    std::array<QString, 4> BarPrice() { return Shown(BarWindow().EtiCost); }
    void Advance(qint64 milliseconds) { clock.Advance(milliseconds); }
};

using GameFixture = GameFixtureOn<::testing::Test>;
using Figures = std::array<QString, 4>;

// Where the coral stands among the four resources, and the wonder in the construction list.
inline constexpr int kCoral = 2;
inline constexpr int kWonderLine = 3;

}  // namespace torvella
