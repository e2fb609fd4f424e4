// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontMetricsF>
#include <algorithm>

#include "forms/Label.h"
#include "forms/Shape.h"
#include "tests/windows/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

// One parameter set for the anchor test: alignment, the edge getter that must stay fixed, and that
// edge's twip value.
struct Anchor {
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

class LabelAnchorTest : public FormsFixture, public ::testing::WithParamInterface<Anchor> {};

// The box spans 3000 to 5000 twips across, so the left edge is 3000, the right 5000 and the centre
// 4000. The label auto-sizes at once to the width of "9", yet the aligned edge already holds its
// value. After growing to five digits, the width exceeds four times the first and the top stays at
// 600.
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
                         ::testing::Values(Anchor{Qt::AlignLeft, LeftEdge, 3000},
                                           Anchor{Qt::AlignRight, RightEdge, 5000},
                                           Anchor{Qt::AlignHCenter, Centre, 4000}));

// The expected size comes from Qt's metrics for the same font in twips. "\r" splits lines, so
// three lines give three line heights. The width is that of the widest line, "widest line".
TEST_F(FormsFixture, AnAutoSizedLabelIsAsTallAsItsLines) {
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

// The brightest pixel of a label's text tells its colour: white text lights all three
// channels fully, grey text none of them.
TEST_F(FormsFixture, ADisabledLabelShowsItsTextGreyed) {
    RecordingForm& form = ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    auto& label = form.Add<Label>(form, QRect(600, 600, 3000, 600), "BUILD", Sans(24), 0x00FFFFFF,
                                  Qt::AlignLeft, true);
    // Takes the maximum green channel over the label's pixel box. Green alone stands for the white
    // text, which lights all three channels.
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
    // Greyed text must stay under 200. Re-enabling must restore full 255, so the change is not
    // permanent.
    EXPECT_LT(brightest(), 200);
    label.SetEnabled(true);
    EXPECT_EQ(brightest(), 255);
}

// Auto-size is off, so longer text neither widens nor moves the box.
TEST_F(FormsFixture, AFixedSizeLabelKeepsItsBox) {
    RecordingForm& form = ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    auto& label = form.Add<Label>(form, QRect(100, 200, 900, 300), "a", Sans(), 0x00FFFFFF,
                                  Qt::AlignRight, false);
    label.SetText("a much longer text than the box");
    EXPECT_EQ(label.Geometry(), QRectF(100, 200, 900, 300));
}

// Binding runs after every event, so a property set to the value it has must cost nothing.
class RepaintTest : public FormsFixture {
  protected:
    // The grab paints everything, so any repaint a test finds was scheduled by the test itself.
    RepaintTest() : form(ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight))) {
        stage.grab();  // paints, so nothing is pending
    }

    RecordingForm& form;
};

// Each setter gets the value given at construction: text "100", white, visible, enabled and width
// 600. A setter that repainted unconditionally would leave a pending region.
TEST_F(RepaintTest, SettingAPropertyToItsValueSchedulesNoRepaint) {
    auto& label = form.Add<Label>(form, QRect(1500, 1500, 1500, 300), "100", Sans(), 0x00FFFFFF,
                                  Qt::AlignLeft, true);
    auto& shape = form.Add<Shape>(form, QRectF(1500, 3000, 600, 300), 0xFF, 0xFF, true);
    stage.grab();

    label.SetText("100");
    label.SetForeColour(0x00FFFFFF);
    label.SetVisible(true);
    label.SetEnabled(true);
    shape.SetWidth(600.0F);

    EXPECT_TRUE(stage.PendingRepaint().isEmpty());
}

TEST_F(RepaintTest, AChangeRepaintsOnlyThatControl) {
    auto& changed = form.Add<Label>(form, QRect(1500, 1500, 1500, 300), "100", Sans(), 0x00FFFFFF,
                                    Qt::AlignLeft, true);
    auto& still = form.Add<Label>(form, QRect(1500, 4500, 1500, 300), "200", Sans(), 0x00FFFFFF,
                                  Qt::AlignLeft, true);
    stage.grab();

    changed.SetText("150");

    const QRegion pending = stage.PendingRepaint();
    // Both labels are compared in stage pixels, so the check holds whatever scale the stage uses.
    EXPECT_TRUE(pending.intersects(stage.ToPixels(changed.Geometry()).toRect()));
    EXPECT_FALSE(pending.intersects(stage.ToPixels(still.Geometry()).toRect()));
}

// The width goes from 30.5 to 45.75 twips. The pending region must cover the whole new rectangle
// in aligned pixels. Its bounding box must also be at most 6 pixels wide, so neither the form nor
// neighbouring controls are included.
TEST_F(RepaintTest, AGrowingShapeRepaintsItsOldAndNewRectanglesOnly) {
    auto& fill = form.Add<Shape>(form, QRectF(1500, 1500, 30.5F, 300), 0xFF, 0xFF, true);
    stage.grab();

    fill.SetWidth(45.75F);

    EXPECT_FLOAT_EQ(fill.Width(), 45.75F);
    const QRect pending = stage.PendingRepaint().boundingRect();
    EXPECT_TRUE(pending.contains(stage.ToPixels(fill.Geometry()).toAlignedRect()));
    EXPECT_LE(pending.width(), 6);
}

// The label is right-aligned and auto-sized. Shrinking "12345" to "7" leaves freed pixels on the
// left that the pending region must cover. The fill's bottom edge, at 3300 twips, meets the top of
// the label below it, so a rounding gap at this scale would show as a difference.
TEST_F(RepaintTest, RepaintingWhatIsPendingGivesTheSamePictureAsAFullRepaint) {
    stage.resize(1400, 1000);  // an uneven scale: edges fall between pixels
    auto& figure = form.Add<Label>(form, QRect(6000, 1500, 1500, 300), "12345", Sans(14),
                                   0x00FFFFFF, Qt::AlignRight, true);
    auto& fill = form.Add<Shape>(form, QRectF(1500, 3000, 30.5F, 300), 0xFF00, 0xFFFFFF, true);
    auto& flag = form.Add<Shape>(form, QRectF(1500, 4500, 700, 700), 0xFF, 0xFF, true);
    form.Add<Label>(form, QRect(1500, 3300, 3000, 300), "under the fill", Sans(), 0x00FFFF,
                    Qt::AlignLeft, true);
    // The first full render is the base picture that only the pending region then updates.
    QImage partial(stage.size(), QImage::Format_RGB32);
    stage.render(&partial);

    figure.SetText("7");
    fill.SetWidth(1234.25F);
    flag.SetVisible(false);
    const QRegion pending = stage.PendingRepaint();
    // render() places the region's top-left corner at the offset it is given.
    stage.render(&partial, pending.boundingRect().topLeft(), pending);

    QImage full(stage.size(), QImage::Format_RGB32);
    stage.render(&full);
    EXPECT_TRUE(partial == full);
}

// The form is hidden before the grab, so the text change happens on a form that is not on screen
// and must schedule nothing.
TEST_F(RepaintTest, AHiddenFormSchedulesNoRepaint) {
    auto& label = form.Add<Label>(form, QRect(1500, 1500, 1500, 300), "100", Sans(), 0x00FFFFFF,
                                  Qt::AlignLeft, true);
    form.Hide();
    stage.grab();

    label.SetText("150");

    EXPECT_TRUE(stage.PendingRepaint().isEmpty());
}

}  // namespace
}  // namespace torvella::forms
