// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "desktop/GameLanguage.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "tests/windows/LanguageFixture.h"

namespace torvella {
namespace {

// What a label or a list line shows at the layout's own size: its text, the room the text
// takes and the room the layout gave it; for an auto-sized label, which takes its text's
// size wherever it is laid out, whether the text stays inside its window or frame and which
// other controls it meets.
struct Measured {
    QString text;
    QSizeF taken;
    QSizeF given;
    bool autoSized = false;
    bool inside = true;
    std::vector<std::size_t> meets;
};

// Each screen of one game, by name, with what it shows in the order of its controls.
using Walk = std::map<std::string, std::vector<Measured>>;

// Every control of the windows, frames and what they hold, in the order they were made.
void AllControls(const forms::Container& container, std::vector<const forms::Control*>& all) {
    for (const forms::Control* control : container.Children()) {
        all.push_back(control);
        if (const auto* frame = dynamic_cast<const forms::Frame*>(control)) {
            AllControls(*frame, all);
        }
    }
}

// Where the label's text lies in its window's twips.
QRectF TextInForm(const forms::Label& label) {
    return label.TextRect().translated(label.RectInForm().topLeft() - label.Geometry().topLeft());
}

Measured MeasureLabel(const forms::Label& label, const forms::Container& container,
                      const std::vector<const forms::Control*>& all) {
    Measured shown{label.Text(),
                   label.TextRect().size(),
                   label.LayoutBox().size(),
                   label.AutoSize(),
                   true,
                   {}};
    const QRectF text = TextInForm(label);
    const auto* frame = dynamic_cast<const forms::Frame*>(&container);
    const QRectF room = frame != nullptr
                            ? frame->RectInForm()
                            : QRectF(QPointF(), label.OwnerForm().ClientTwips().size());
    shown.inside = room.contains(text);
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (all[index] != &label && all[index] != frame &&
            all[index]->RectInForm().intersects(text)) {
            shown.meets.push_back(index);
        }
    }
    return shown;
}

void MeasureControls(const forms::Container& container,
                     const std::vector<const forms::Control*>& all, std::vector<Measured>& shown) {
    for (const forms::Control* control : container.Children()) {
        if (const auto* label = dynamic_cast<const forms::Label*>(control)) {
            shown.push_back(MeasureLabel(*label, container, all));
        } else if (const auto* frame = dynamic_cast<const forms::Frame*>(control)) {
            MeasureControls(*frame, all, shown);
        } else if (const auto* list = dynamic_cast<const forms::ListBox*>(control)) {
            for (const auto& line : list->GetLines()) {
                shown.push_back({line.first,
                                 QSizeF(list->TextWidth(line.first), 0),
                                 QSizeF(list->TextRoom(), 0),
                                 false,
                                 true,
                                 {}});
            }
        }
    }
}

std::vector<Measured> Measure(const std::vector<forms::Form*>& forms) {
    std::vector<Measured> shown;
    for (const forms::Form* form : forms) {
        std::vector<const forms::Control*> all;
        AllControls(*form, all);
        MeasureControls(*form, all, shown);
    }
    return shown;
}

// A translated text must fit the box of a fixed-size label, which wraps it. An auto-sized
// label takes its text's size wherever the layout puts it: its translation must stay inside
// its window or frame and meet no control that the English does not. The whole-text test
// sees that no ink runs over another's.
// The fixture's own game speaks English: it is made before the test gives the application
// the translations.
class TranslationFit : public GameFixtureOn<::testing::TestWithParam<QString>> {
  protected:
    // Plays every screen of a game made in the language the application speaks now: the
    // title, the overview, the construction center with each line's price on show, the
    // resource center with each income chosen and the clown fish's price on show.
    static Walk Play(PlayedGame& game) {
        Walk walk;
        walk["title"] = Measure({&game.TitreWindow()});
        Click(game.TitreWindow().EtiNew);
        walk["overview"] = Measure({&game.BarWindow(), &game.OverviewWindow()});
        Click(game.OverviewWindow().EtiConsCenter);
        forms::ListBox& list = game.ConstructionWindow().ListBuild;
        for (int line = 0; line < list.ListCount(); ++line) {
            game.runtime.Dispatch([&list, line] { list.SelectByPlayer(line); });
            walk["construction, line " + std::to_string(line)] =
                Measure({&game.BarWindow(), &game.ConstructionWindow()});
        }
        Click(game.ConstructionWindow().EtiBack);
        Click(game.OverviewWindow().EtiRessCenter);
        for (std::size_t income = 0; income < 4; ++income) {
            Click(*game.RessourceWindow().Label1.at(income));
            MoveTo(game.RessourceWindow().ImgAnemon);
            walk["resource center, income " + std::to_string(income)] =
                Measure({&game.BarWindow(), &game.RessourceWindow()});
        }
        return walk;
    }

    static void ExpectFits(const Walk& english, const Walk& translated) {
        for (const auto& [screen, englishTexts] : english) {
            const std::vector<Measured>& texts = translated.at(screen);
            ASSERT_EQ(texts.size(), englishTexts.size()) << screen;
            for (std::size_t index = 0; index < texts.size(); ++index) {
                ExpectFits(screen, englishTexts[index], texts[index]);
            }
        }
    }

    static void ExpectFits(const std::string& screen, const Measured& english,
                           const Measured& translated) {
        // Figures are the game's state, the same in every language.
        bool figure = false;
        english.text.toLongLong(&figure);
        if (figure) {
            return;
        }
        const std::string named = screen + ": \"" + translated.text.toStdString() + "\"";
        if (english.autoSized) {
            EXPECT_TRUE(translated.inside || !english.inside) << named << " leaves its window";
            EXPECT_TRUE(std::includes(english.meets.begin(), english.meets.end(),
                                      translated.meets.begin(), translated.meets.end()))
                << named << " runs into a control that \"" << english.text.toStdString()
                << "\" leaves alone";
            return;
        }
        // A twip is a fifteenth of a pixel: rounding, not a text that runs over. Where the
        // English needs more than its box, as a caption's font is taller than its line, the
        // translation may take as much and no more.
        constexpr double kSlack = 1;
        const QSizeF room = english.given.expandedTo(english.taken);
        EXPECT_LE(translated.taken.width(), room.width() + kSlack)
            << named << " is " << translated.taken.width() << " twips wide where \""
            << english.text.toStdString() << "\" has " << room.width();
        EXPECT_LE(translated.taken.height(), room.height() + kSlack)
            << named << " is " << translated.taken.height() << " twips high where \""
            << english.text.toStdString() << "\" has " << room.height();
    }
};

TEST_P(TranslationFit, EveryScreenTextFitsTheRoomOfItsEnglish) {
    const Walk english = Play(*this);
    GameLanguage language(GetParam());
    language.Install();
    PlayedGame translated;
    ExpectFits(english, Play(translated));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFit,
                         ::testing::ValuesIn(GameLanguage::Codes().mid(1)), InLanguage::CaseName);

}  // namespace
}  // namespace torvella
