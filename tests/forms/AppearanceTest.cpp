// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontMetricsF>
#include <QImage>
#include <QRegion>
#include <string>

#include "forms/Appearance.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "tests/CaseName.h"
#include "tests/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

// Colours of the tests' own, each told apart from the others and from the form's back.
constexpr QRgb kAsked = qRgb(0, 0, 128);
constexpr QRgb kDrawn = qRgb(160, 200, 255);
constexpr QRgb kOther = qRgb(255, 192, 192);
constexpr QRgb kDisabled = qRgb(170, 170, 170);
constexpr QRgb kChosen = qRgb(192, 192, 255);
constexpr QRgb kChosenText = qRgb(0, 0, 64);
constexpr QRgb kBacking = qRgb(0, 0, 64);
constexpr QRgb kDrawing = qRgb(0, 200, 0);

bool Opaque(QRgb one, QRgb other) {
    return (one | 0xFF000000U) == (other | 0xFF000000U);
}

// How many pixels of the area have the colour.
int Count(const QImage& shot, const QRect& area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += Opaque(shot.pixel(x, y), colour) ? 1 : 0;
        }
    }
    return count;
}

// One form with a label in the colour a style may change, one in another colour, and a list
// of three lines in the first colour.
class AppearanceTest : public FormsFixture {
  protected:
    AppearanceTest()
        : form(ShownForm("Form", QRect(0, 0, kStageWidth, kStageHeight))),
          asked(form.Add<Label>(form, QRect(1000, 1000, 3000, 400), "ASKED", Sans(16), kAsked,
                                Qt::AlignLeft, true)),
          other(form.Add<Label>(form, QRect(1000, 2000, 3000, 400), "OTHER", Sans(16), kOther,
                                Qt::AlignLeft, false)),
          list(form.Add<ListBox>(form, QRect(6000, 1000, 3000, 2000), Sans(), TestColours::kBack,
                                 kAsked)) {
        list.SetLines({{"one", 1}, {"two", 2}, {"three", 3}});
        asked.Click = [] {};
    }

    QRect Pixels(const Control& control, QRectF twips) const {
        return stage
            .ToPixels(
                twips.translated(control.RectInForm().topLeft() - control.Geometry().topLeft()))
            .toAlignedRect();
    }
    QRect TextPixels(const Label& label) const { return Pixels(label, label.TextRect()); }
    QRect LinePixels(int line) const { return Pixels(list, list.LineRect(line)); }
    QImage Shot() { return stage.grab().toImage(); }

    static Appearance::Style Contrasted() {
        return {.textColours = {{kAsked, kDrawn}},
                .disabledText = kDisabled,
                .selection = kChosen,
                .selectedText = kChosenText};
    }

    RecordingForm& form;
    Label& asked;
    Label& other;
    ListBox& list;
};

TEST_F(AppearanceTest, AStyleDrawsTheTextsOfTheColoursItNamesAndLeavesTheOthers) {
    runtime.Look().SetStyle(Contrasted());
    EXPECT_EQ(asked.ShownColour(), QColor::fromRgb(kDrawn));
    EXPECT_EQ(other.ShownColour(), QColor::fromRgb(kOther));
    EXPECT_EQ(list.LineColour(0), QColor::fromRgb(kDrawn));
    const QImage shot = Shot();
    EXPECT_GT(Count(shot, TextPixels(asked), kDrawn), 0);
    EXPECT_EQ(Count(shot, TextPixels(asked), kAsked), 0);
    EXPECT_GT(Count(shot, TextPixels(other), kOther), 0);
    EXPECT_GT(Count(shot, LinePixels(0), kDrawn), 0);

    runtime.Look().SetStyle({});
    EXPECT_EQ(asked.ShownColour(), QColor::fromRgb(kAsked));
    EXPECT_GT(Count(Shot(), TextPixels(asked), kAsked), 0);
}

struct LineCase {
    std::string what;
    bool enabled;
    bool chosen;
    QRgb text;
    // What the line's end, past its text, shows.
    QRgb back;
};

class AppearanceLineTest : public AppearanceTest, public ::testing::WithParamInterface<LineCase> {};

// A disabled list's chosen line is backed with the disabled colour: the chosen text, made to
// read on the chosen backing, would not read in the disabled colour on it.
TEST_P(AppearanceLineTest, EachLineReadsInTheStylesColours) {
    runtime.Look().SetStyle(Contrasted());
    list.SetListIndex(GetParam().chosen ? 1 : 0);
    list.SetEnabled(GetParam().enabled);
    EXPECT_EQ(list.LineColour(1), QColor::fromRgb(GetParam().text));
    const QImage shot = Shot();
    const QRect line = LinePixels(1);
    EXPECT_GT(Count(shot, line, GetParam().text), 0);
    const QPoint end(line.right() - 3, line.center().y());
    EXPECT_TRUE(Opaque(shot.pixel(end), GetParam().back))
        << QColor::fromRgb(shot.pixel(end)).name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AppearanceLineTest,
    ::testing::Values(
        LineCase{"a line", true, false, kDrawn, TestColours::kBack},
        LineCase{"the chosen line", true, true, kChosenText, kChosen},
        LineCase{"a line of a disabled list", false, false, kDisabled, TestColours::kBack},
        LineCase{"the chosen line of a disabled list", false, true, kChosenText, kDisabled}),
    tests::CaseName());

TEST_F(AppearanceTest, ADisabledLabelTakesTheStylesDisabledColour) {
    asked.SetEnabled(false);
    const QColor system = asked.ShownColour();
    runtime.Look().SetStyle(Contrasted());
    EXPECT_EQ(asked.ShownColour(), QColor::fromRgb(kDisabled));
    EXPECT_GT(Count(Shot(), TextPixels(asked), kDisabled), 0);
    runtime.Look().SetStyle({});
    EXPECT_EQ(asked.ShownColour(), system);
}

// The backing hides what the form drew under the letters, and no more: the drawing shows on
// beside the label.
TEST_F(AppearanceTest, TheBackingHidesTheDrawingUnderTheLettersAlone) {
    const QFontMetricsF metrics(Sans(16).InTwips());
    const double capsMiddle = asked.Top() + Sans(16).Baseline() - metrics.capHeight() / 2;
    form.SetDrawWidth(3);
    form.Line(QPointF(0, capsMiddle), QPointF(kStageWidth, capsMiddle), kDrawing);
    const QRect across = stage.ToPixels(QRectF(asked.Left(), capsMiddle, asked.Width(), 0))
                             .toAlignedRect()
                             .adjusted(2, -1, -2, 1);
    const QRect afar =
        stage.ToPixels(QRectF(10000, capsMiddle, 3000, 0)).toAlignedRect().adjusted(0, -1, 0, 1);
    ASSERT_GT(Count(Shot(), across, kDrawing), 0) << "the drawing crosses the letters";

    runtime.Look().SetStyle({.textBacking = kBacking});
    const QImage backed = Shot();
    EXPECT_EQ(Count(backed, across, kDrawing), 0);
    EXPECT_GT(Count(backed, across, kBacking), 0);
    EXPECT_GT(Count(backed, afar, kDrawing), 0);
}

// Every stage of the program is painted anew at a change of style, and only at a change.
TEST_F(AppearanceTest, AChangeOfStyleRepaintsEveryStage) {
    Stage second(runtime, QSize(kStageWidth, kStageHeight), TestColours::kLetterbox);
    const auto repaintsWhole = [](const Stage& on) {
        return QRegion(on.rect()).subtracted(on.PendingRepaint()).isEmpty();
    };
    stage.grab();
    second.grab();
    ASSERT_FALSE(repaintsWhole(stage));
    runtime.Look().SetStyle(Contrasted());
    EXPECT_TRUE(repaintsWhole(stage));
    EXPECT_TRUE(repaintsWhole(second));
    stage.grab();
    runtime.Look().SetStyle(Contrasted());
    EXPECT_TRUE(stage.PendingRepaint().isEmpty());
}

// A wider ring is wiped as wide as it was drawn when the focus leaves.
TEST_F(AppearanceTest, AWiderRingIsRepaintedWholeWhenTheFocusMoves) {
    constexpr int kWide = 6;
    runtime.Look().SetStyle({.ringWidth = kWide});
    stage.SetFocusTo(&list);
    QTest::keyClick(&stage, Qt::Key_Down);
    ASSERT_TRUE(stage.FocusRingShown());
    const QRect box = Pixels(list, list.Geometry());
    stage.grab();
    QTest::keyClick(&stage, Qt::Key_Tab);
    ASSERT_NE(stage.FocusedControl(), &list);
    const int out = 2 + kWide;
    const QRect ring = box.adjusted(-out, -out, out, out);
    EXPECT_TRUE(QRegion(ring).subtracted(stage.PendingRepaint()).isEmpty());
}

TEST_F(AppearanceTest, TheVeilIsAsDarkAsTheStyleSays) {
    const QPoint bare = Pixel(form, QPointF(12000, 10000));
    stage.SetVeil(QStringLiteral("HELD"), [] {});
    const QColor own = stage.grab().toImage().pixelColor(bare);
    runtime.Look().SetStyle({.veilAlpha = 255});
    EXPECT_EQ(stage.grab().toImage().pixelColor(bare), QColor(Qt::black));
    EXPECT_NE(own, QColor(Qt::black));
    EXPECT_LT(own.lightness(), QColor::fromRgb(TestColours::kBack).lightness());
}

}  // namespace
}  // namespace torvella::forms
