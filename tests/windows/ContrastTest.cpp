// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/Container.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "tests/CaseName.h"
#include "tests/windows/SaveFixture.h"

namespace torvella {
namespace {

// The smallest ratio each text must reach once high contrast is on; the ratio can run from 1:1 for
// equal colours up to 21:1 for white against black.
constexpr double kLeastContrast = 4.5;
// A pixel counts toward the ring only if its RGB is exactly this value, with alpha ignored; a
// blended edge pixel of another value is not counted.
constexpr QRgb kRingColour = qRgb(255, 215, 0);

// WCAG 2.x: the relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
    // Maps a 0..255 channel to linear light: up to 0.04045 (about channel 10) the scale is
    // straight, above it the 2.4 power curve applies, so 0 gives 0.0 and 255 gives 1.0.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so white comes out at 1.0 and black at 0.0.
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double ContrastRatio(const QColor& one, const QColor& other) {
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// One text as the player sees it: the colour it is drawn in and where, in widget pixels.
struct ShownText {
    // Names the text in failure messages and in the recorded property keys.
    std::string what;
    QColor colour;
    // The box in the grabbed image's pixels, already rounded outward by toAlignedRect.
    QRect pixels;
};

// A text on a stage, with the contrast its colour has against what was painted behind it.
struct Measure {
    std::string what;
    // Filled from ContrastRatio, so it is at least 1 once set.
    double ratio = 0;
};

// What lies behind a text: the colour most pixels of its area have, but for its own.
std::optional<QColor> Behind(const QImage& shot, const QRect& area, const QColor& text) {
    // Counts every colour in the area by its exact RGB, skipping pixels equal to the text colour
    // so the glyphs do not win the vote; anti-aliased glyph edges are still counted.
    std::map<QRgb, int> counts;
    // Clipped to the image so pixel() is only asked for points inside it; an area wholly off the
    // image leaves the loops with nothing to count.
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // OR-ing in the alpha byte makes both sides opaque, so only RGB decides the match.
            const QRgb pixel = shot.pixel(x, y) | 0xFF000000U;
            if (pixel != (text.rgb() | 0xFF000000U)) {
                ++counts[pixel];
            }
        }
    }
    // Empty when the area is off the image, empty, or painted only in the text colour; MeasureAll
    // reports that as a failure.
    if (counts.empty()) {
        return std::nullopt;
    }
    // On a tie max_element keeps the first entry, which in the ordered map is the lowest QRgb
    // value.
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return QColor::fromRgb(most->first);
}

// Returns at the first pixel whose RGB equals the colour; this shows the text was actually drawn
// inside its box at all.
bool Holds(const QImage& shot, const QRect& area, const QColor& colour) {
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if ((shot.pixel(x, y) | 0xFF000000U) == (colour.rgb() | 0xFF000000U)) {
                return true;
            }
        }
    }
    return false;
}

// The box of the white ink in the middle of the stage: the veil's caption.
QRect VeilCaption(const QImage& shot, const QRect& design) {
    // Keeps only the middle third of the height at full width; for a design 768 pixels high
    // starting at row 0 that is rows 256 to 511.
    const QRect middle = design.adjusted(0, design.height() / 3, 0, -design.height() / 3);
    // Starts null; uniting a null QRect with a one-pixel rect gives that pixel, so the first ink
    // pixel found opens the box and later ones widen it.
    QRect ink;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            // A grey level above 240 counts as white ink; any other bright pixel in the band
            // widens the box too, and with none the box stays null.
            if (qGray(shot.pixel(x, y)) > 240) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// Holds the second run used for the saved-game title screen and collects, grabs and measures the
// texts of whichever run is live.
class ContrastTest : public SaveFixture {
  public:
    using GameFixture::MoveTo;
    using GameFixture::SelectLine;

    // The next run of the game, on the saved game this one left.
    std::optional<PlayedGame> next;

  protected:
    // The game whose stage is measured: this one, or the next run on its saved game.
    Game& Measured() { return next ? next->game : game; }

    // Every label with text and every list line on the stage's shown forms.
    std::vector<ShownText> Texts(forms::Stage& stage) {
        std::vector<ShownText> texts;
        // Reads the forms of the next run when there is one, otherwise this fixture's own.
        PlayedGame& played = next ? *next : static_cast<PlayedGame&>(*this);
        // Only these five forms are looked at, and a form that is not loaded is skipped before Get
        // is asked for it.
        for (const char* name : {"Titre", "Bar", "Overview", "Construction", "Ressource"}) {
            if (!played.IsLoaded(name)) {
                continue;
            }
            forms::Form& form = played.runtime.Forms().Get(name);
            // A form must be visible and drawn on the stage being measured; forms of the other
            // stage are left out.
            if (form.Visible() && &form.GetStage() == &stage) {
                Collect(form, stage, texts);
            }
        }
        return texts;
    }

    // The overlay's words, drawn in white: the veil's caption and the speed in the corner.
    static std::vector<ShownText> OverlayTexts(forms::Stage& stage, const QImage& shot) {
        std::vector<ShownText> texts;
        // The caption's box comes from scanning the grab for white ink, not from layout.
        if (!stage.VeilCaption().isEmpty()) {
            // The whole design area of the stage, converted from twips to pixels.
            const QRect design =
                stage.ToPixels(QRectF(QPointF(), QSizeF(Game::kStageTwips))).toAlignedRect();
            texts.push_back({"the veil's caption", Qt::white, VeilCaption(shot, design)});
        }
        if (!stage.CornerText().isEmpty()) {
            // The corner text's box comes from its twips rect on the stage.
            texts.push_back({"the corner's speed", Qt::white,
                             stage.ToPixels(stage.CornerTwips()).toAlignedRect()});
        }
        return texts;
    }

    // Under the veil the game is held still and dimmed on purpose: its caption is what reads.
    std::vector<Measure> MeasureAll(forms::Stage& stage) {
        // One grab serves both Holds and Behind, so every text is measured against the same frame.
        const QImage shot = stage.grab().toImage();
        std::vector<ShownText> texts;
        // With a caption shown the form texts are not collected at all, so only the overlay words
        // are checked.
        if (stage.VeilCaption().isEmpty()) {
            texts = Texts(stage);
        }
        const std::vector<ShownText> overlay = OverlayTexts(stage, shot);
        texts.insert(texts.end(), overlay.begin(), overlay.end());
        std::vector<Measure> measures;
        for (const ShownText& text : texts) {
            // Fails when the text's colour appears nowhere inside its box.
            EXPECT_TRUE(Holds(shot, text.pixels, text.colour))
                << text.what << " shows no pixel of its colour "
                << text.colour.name().toStdString();
            const std::optional<QColor> behind = Behind(shot, text.pixels, text.colour);
            EXPECT_TRUE(behind.has_value()) << text.what;
            // A text with nothing measurable behind it is reported above but gets no Measure.
            if (behind) {
                measures.push_back({text.what, ContrastRatio(text.colour, *behind)});
            }
        }
        // Each screen must yield at least one measure, or the test would pass on nothing.
        EXPECT_FALSE(measures.empty());
        return measures;
    }

    // Writes each ratio as a test property keyed by mode and text, then prints the lowest one;
    // with no measures nothing is printed.
    void Record(const std::string& mode, const std::vector<Measure>& measures) {
        const auto lowest =
            std::min_element(measures.begin(), measures.end(),
                             [](const Measure& a, const Measure& b) { return a.ratio < b.ratio; });
        for (const Measure& measure : measures) {
            RecordProperty(mode + ": " + measure.what, std::to_string(measure.ratio));
        }
        if (lowest != measures.end()) {
            std::cout << "[ contrast ] " << mode << ": lowest " << lowest->ratio << ":1, "
                      << lowest->what << '\n';
        }
    }

  private:
    // Walks the control tree depth first, appending each shown label with text and each visible
    // list line.
    static void Collect(const forms::Container& container, forms::Stage& stage,
                        std::vector<ShownText>& into) {
        for (forms::Control* control : container.Children()) {
            // The continue also skips the recursion further down, so the children of a hidden
            // control are never collected.
            if (!control->Shown()) {
                continue;
            }
            // Form client origin plus the control's place in the form, minus its own geometry
            // origin, so a rect in the same coordinates as Geometry() shifts into stage twips.
            const QPointF origin = control->OwnerForm().ClientTwips().topLeft() +
                                   control->RectInForm().topLeft() - control->Geometry().topLeft();
            const auto pixels = [&](const QRectF& twips) {
                return stage.ToPixels(twips.translated(origin)).toAlignedRect();
            };
            if (const auto* label = dynamic_cast<const forms::Label*>(control)) {
                // Labels with empty text are skipped; newlines turn into '/' so the name fits on
                // one line.
                if (!label->Text().isEmpty()) {
                    into.push_back({label->OwnText().replace('\n', '/').toStdString(),
                                    label->ShownColour(), pixels(label->TextRect())});
                }
            } else if (const auto* list = dynamic_cast<const forms::ListBox*>(control)) {
                for (int line = 0; line < list->ListCount(); ++line) {
                    // Each line is clipped to the list's own box; lines scrolled out of view come
                    // out empty and are skipped.
                    const QRectF row = list->LineRect(line).intersected(list->Geometry());
                    if (!row.isEmpty()) {
                        into.push_back(
                            {list->GetLines()[static_cast<std::size_t>(line)].first.toStdString(),
                             list->LineColour(line), pixels(row)});
                    }
                }
            }
            // Tested after the Label and ListBox branch, so a control that is both is collected
            // and also descended into.
            if (const auto* inner = dynamic_cast<const forms::Container*>(control)) {
                Collect(*inner, stage, into);
            }
        }
    }
};

// A screen of the game in one of the states it shows its texts in.
struct Screen {
    std::string what;
    // Brings the fixture into the screen's state and returns the stage to grab.
    std::function<forms::Stage&(ContrastTest&)> reach;
};

class ContrastScreenTest : public ContrastTest, public ::testing::WithParamInterface<Screen> {};

// With high contrast on, every text reads at 4.5:1 at least against what the grab shows
// behind it; off, the figures are recorded, and the game looks as it did before the setting
// was ever touched, to the pixel.
TEST_P(ContrastScreenTest, HighContrastReadsEveryTextAndOffChangesNoPixel) {
    // The stage is grabbed before the setting is ever touched, and that image is the baseline for
    // the last check.
    forms::Stage& stage = GetParam().reach(*this);
    const QImage untouched = stage.grab().toImage();
    // The figures with the setting off are only recorded, never asserted.
    Record("off, " + GetParam().what, MeasureAll(stage));

    // Measured() points at the next run on the saved-game screen, so the setting changes the stage
    // that is grabbed.
    Measured().SetHighContrast(true);
    const std::vector<Measure> on = MeasureAll(stage);
    Record("on, " + GetParam().what, on);
    for (const Measure& measure : on) {
        EXPECT_GE(measure.ratio, kLeastContrast) << measure.what;
    }

    Measured().SetHighContrast(false);
    // QImage equality compares every pixel, so any leftover of the setting fails here.
    EXPECT_EQ(stage.grab().toImage(), untouched);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ContrastScreenTest,
                         ::testing::Values(Screen{"the title",
                                                  [](ContrastTest& t) -> forms::Stage& {
                                                      return t.game.TitleStage();
                                                  }},
                                           Screen{"the title of a saved game",
                                                  [](ContrastTest& t) -> forms::Stage& {
                                                      // Starts a game and ends the runtime, then opens a
                                                      // second run on the same save path; that run's title
                                                      // stage is measured.
                                                      t.NewGame();
                                                      t.runtime.End();
                                                      t.next.emplace(t.SavePath());
                                                      return t.next->game.TitleStage();
                                                  }},
                                           Screen{"the overview",
                                                  [](ContrastTest& t) -> forms::Stage& {
                                                      t.NewGame();
                                                      return t.game.GameStage();
                                                  }},
                                           Screen{"a building the stock does not cover",
                                                  [](ContrastTest& t) -> forms::Stage& {
                                                      t.NewGame();
                                                      t.GoTo("Construction");
                                                      t.SelectLine(kWonderLine);
                                                      return t.game.GameStage();
                                                  }},
                                           Screen{"a construction under way",
                                                  [](ContrastTest& t) -> forms::Stage& {
                                                      t.NewGame();
                                                      t.Rich();
                                                      t.Build(0);
                                                      return t.game.GameStage();
                                                  }},
                                           Screen{"a resource chosen",
                                                  [](ContrastTest& t) -> forms::Stage& {
                                                      t.NewGame();
                                                      t.GoTo("Ressource");
                                                      t.Click(*t.RessourceWindow().Label1[kCoral]);
                                                      return t.game.GameStage();
                                                  }},
                                           Screen{"the clown fish's price",
                                                  [](ContrastTest& t) -> forms::Stage& {
                                                      t.NewGame();
                                                      t.GoTo("Ressource");
                                                      t.MoveTo(t.RessourceWindow().EtiAnemon);
                                                      return t.game.GameStage();
                                                  }},
                                           Screen{"a paused game",
                                                  [](ContrastTest& t) -> forms::Stage& {
                                                      t.NewGame();
                                                      t.game.TogglePause();
                                                      return t.game.GameStage();
                                                  }},
                                           Screen{"a faster game",
                                                  [](ContrastTest& t) -> forms::Stage& {
                                                      t.NewGame();
                                                      t.game.SetSpeed(4);
                                                      return t.game.GameStage();
                                                  }}),
                         tests::CaseName());

// The thickness of the ring's top edge above the focused control, in pixels.
int RingThickness(forms::Stage& stage) {
    // With no focused control there is no ring, and 0 fails the test's EXPECT_GT.
    const forms::Control* focused = stage.FocusedControl();
    if (focused == nullptr) {
        return 0;
    }
    const QImage shot = stage.grab().toImage();
    // The focused control's box in stage twips, from its form's client origin.
    const QRectF box =
        focused->RectInForm().translated(focused->OwnerForm().ClientTwips().topLeft());
    // The point at the middle of the box's top edge, converted to stage pixels.
    const QPoint edge = stage.ToPixels(QPointF(box.center().x(), box.top())).toPoint();
    int thickness = 0;
    // Counts ring-coloured pixels in the 12 rows straight above the edge; gaps are skipped rather
    // than ending the count, and a ring thicker than 12 reads as 12.
    for (int above = 1; above <= 12; ++above) {
        thickness += (shot.pixel(edge - QPoint(0, above)) | 0xFF000000U) == kRingColour ? 1 : 0;
    }
    return thickness;
}

TEST_F(ContrastTest, TheFocusRingIsTwiceAsWide) {
    NewGame();
    forms::Stage& stage = game.GameStage();
    // A Tab press moves focus onto a control so the ring is drawn.
    QTest::keyClick(&stage, Qt::Key_Tab);
    ASSERT_TRUE(stage.FocusRingShown());
    const int own = RingThickness(stage);
    EXPECT_GT(own, 0);
    game.SetHighContrast(true);
    // High contrast must make the ring exactly twice as thick, measured the same way.
    EXPECT_EQ(RingThickness(stage), 2 * own);
    game.SetHighContrast(false);
    // Turning the setting off must bring the thickness back to what it was.
    EXPECT_EQ(RingThickness(stage), own);
}

TEST_F(ContrastTest, ThePausedVeilIsDarker) {
    NewGame();
    game.TogglePause();
    forms::Stage& stage = game.GameStage();
    // A bare corner of the overview, the dark blue under the veil.
    const QPoint bare = Pixel(OverviewWindow(), QPointF(12000, 11000));
    // The same pixel is read before and after; darker here means lower relative luminance.
    const QColor own = stage.grab().toImage().pixelColor(bare);
    game.SetHighContrast(true);
    const QColor dark = stage.grab().toImage().pixelColor(bare);
    EXPECT_LT(Luminance(dark), Luminance(own));
    // The caption text itself stays the same when the veil is darkened.
    EXPECT_EQ(stage.VeilCaption(), "PAUSED");
}

}  // namespace
}  // namespace torvella
