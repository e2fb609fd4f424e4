// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontMetricsF>
#include <algorithm>

#include "forms/Label.h"
#include "forms/Twips.h"
#include "tests/CaseName.h"
#include "tests/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

struct Anchor {
    const char* what;
    Qt::Alignment alignment;
    // Which coordinate stays put as the text grows: left, right or centre, in twips.
    double (*edge)(const QRectF&);
    double expected;
};

double LeftEdge(const QRectF& box) {
    return box.left();
}
double RightEdge(const QRectF& box) {
    return box.right();
}
double Centre(const QRectF& box) {
    return box.center().x();
}

using LabelTest = FormsFixture;

class LabelAnchorTest : public FormsFixture, public ::testing::WithParamInterface<Anchor> {};

TEST_P(LabelAnchorTest, AnAutoSizedLabelKeepsItsAlignedEdgeAsTheTextGrows) {
    RecordingForm& form = ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    auto& label = form.Add<Label>(form, QRect(3000, 600, 2000, 300), "9", Sans(), 0x00FFFFFF,
                                  GetParam().alignment, true);
    const double narrow = label.Width();
    EXPECT_DOUBLE_EQ(GetParam().edge(label.Geometry()), GetParam().expected);

    label.SetText("99999");

    EXPECT_GT(label.Width(), 4 * narrow);
    EXPECT_DOUBLE_EQ(GetParam().edge(label.Geometry()), GetParam().expected);
    EXPECT_DOUBLE_EQ(label.Top(), 600);
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelAnchorTest,
                         ::testing::Values(Anchor{"left", Qt::AlignLeft, LeftEdge, 3000},
                                           Anchor{"right", Qt::AlignRight, RightEdge, 5000},
                                           Anchor{"centred", Qt::AlignHCenter, Centre, 4000}),
                         tests::CaseName());

TEST_F(LabelTest, AnAutoSizedLabelIsAsTallAsItsLines) {
    RecordingForm& form = ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    auto& label = form.Add<Label>(form, QRect(0, 0, 100, 100), "one", Sans(10), 0x00FFFFFF,
                                  Qt::AlignLeft, true);
    const double oneLine = label.Height();
    const QFontMetricsF metrics(Sans(10).InTwips());
    EXPECT_DOUBLE_EQ(oneLine, metrics.height());
    EXPECT_DOUBLE_EQ(label.Width(), metrics.horizontalAdvance("one"));

    label.SetText("one\rthree\rwidest line");

    EXPECT_DOUBLE_EQ(label.Height(), 3 * oneLine);
    EXPECT_DOUBLE_EQ(label.Width(), metrics.horizontalAdvance("widest line"));
}

// A face whose own line is taller than the layout's (DejaVu Sans: 1.16 em) is fitted into
// the layout's line, ascent and descent scaled alike: the box is as tall as that line, and
// the capitals stand inside it, as far down as the face's proportions put its baseline,
// rather than on its own ascent, near the box's foot.
TEST_F(LabelTest, AFaceFittedIntoAShorterLineKeepsItsCapitalsInItsBox) {
    RecordingForm& form = ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    Font fitted = Sans(48);
    fitted.lineEms = 0.9375;
    const QFontMetricsF metrics(fitted.InTwips());
    ASSERT_GT(metrics.height(), 1000);
    auto& label = form.Add<Label>(form, QRect(1500, 1500, 100, 100), "HEX", fitted, 0x00FFFFFF,
                                  Qt::AlignLeft, true);
    EXPECT_DOUBLE_EQ(label.Height(), 900);

    constexpr int kAround = 40;
    const QRect box = stage.ToPixels(label.Geometry()).toAlignedRect();
    const QImage pixels = stage.grab(box.adjusted(0, -kAround, 0, kAround)).toImage();
    int inkTop = pixels.height();
    int inkBottom = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (pixels.pixel(x, y) != TestColours::kBack) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
    }
    EXPECT_GE(inkTop, kAround);
    const double baseline = 900 * metrics.ascent() / metrics.height() / Twips::kPerPixel;
    EXPECT_NEAR(inkBottom + 1 - kAround, baseline, 1.0);
}

// The brightest pixel of a label's text tells its colour: white text lights all three
// channels fully, grey text none of them.
TEST_F(LabelTest, ADisabledLabelShowsItsTextGreyed) {
    RecordingForm& form = ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    auto& label = form.Add<Label>(form, QRect(600, 600, 3000, 600), "BUILD", Sans(24), 0x00FFFFFF,
                                  Qt::AlignLeft, true);
    auto brightest = [&] {
        const QImage pixels =
            stage.grab(stage.ToPixels(label.Geometry()).toAlignedRect()).toImage();
        int most = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                most = std::max(most, pixels.pixelColor(x, y).green());
            }
        }
        return most;
    };
    EXPECT_EQ(brightest(), 255);
    label.SetEnabled(false);
    EXPECT_LT(brightest(), 200);
    label.SetEnabled(true);
    EXPECT_EQ(brightest(), 255);
}

TEST_F(LabelTest, AFixedSizeLabelKeepsItsBox) {
    RecordingForm& form = ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    auto& label = form.Add<Label>(form, QRect(100, 200, 900, 300), "a", Sans(), 0x00FFFFFF,
                                  Qt::AlignRight, false);
    label.SetText("a much longer text than the box");
    EXPECT_EQ(label.Geometry(), QRectF(100, 200, 900, 300));
}

}  // namespace
}  // namespace torvella::forms
