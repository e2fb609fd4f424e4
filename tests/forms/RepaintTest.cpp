// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>

#include "forms/Label.h"
#include "forms/Shape.h"
#include "tests/CaseName.h"
#include "tests/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

// Binding runs after every event, so a property set to the value it has must cost nothing.
class RepaintTest : public FormsFixture {
  protected:
    // Each test starts with the form painted, so any pending repaint comes from what the test
    // does.
    RepaintTest() : form(ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight))) {
        stage.grab();  // paints, so nothing is pending
    }

    RecordingForm& form;
};

// Each setter is given the value the control already has, including the shape's float width, and
// none of them may schedule a repaint.
TEST_F(RepaintTest, SettingAPropertyToItsValueSchedulesNoRepaint) {
    auto& label = form.Add<Label>(form, QRect(1500, 1500, 1500, 300), "100", Sans(), 0x00FFFFFF,
                                  Qt::AlignLeft, true);
    auto& shape = form.Add<Shape>(form, QRectF(1500, 3000, 600, 300), 0xFF, 0xFF, true);
    // Painting again clears the repaint that adding the two controls scheduled.
    stage.grab();

    label.SetText("100");
    label.SetForeColour(0x00FFFFFF);
    label.SetVisible(true);
    label.SetEnabled(true);
    shape.SetWidth(600.0F);

    EXPECT_TRUE(stage.PendingRepaint().isEmpty());
}

// The changed label's box is pending; the unchanged label, 3000 twips lower, is not.
TEST_F(RepaintTest, AChangeRepaintsOnlyThatControl) {
    auto& changed = form.Add<Label>(form, QRect(1500, 1500, 1500, 300), "100", Sans(), 0x00FFFFFF,
                                    Qt::AlignLeft, true);
    auto& still = form.Add<Label>(form, QRect(1500, 4500, 1500, 300), "200", Sans(), 0x00FFFFFF,
                                  Qt::AlignLeft, true);
    stage.grab();

    changed.SetText("150");

    const QRegion pending = stage.PendingRepaint();
    EXPECT_TRUE(pending.intersects(stage.ToPixels(changed.Geometry()).toRect()));
    EXPECT_FALSE(pending.intersects(stage.ToPixels(still.Geometry()).toRect()));
}

// The width grows by only 15.25 twips, from 30.5 to 45.75. The pending area must cover the whole
// new rectangle yet stay at most six pixels wide, well short of the form.
TEST_F(RepaintTest, AGrowingShapeRepaintsItsOldAndNewRectanglesOnly) {
    auto& fill = form.Add<Shape>(form, QRectF(1500, 1500, 30.5F, 300), 0xFF, 0xFF, true);
    stage.grab();

    fill.SetWidth(45.75F);

    // The width keeps its fraction rather than being rounded to whole twips.
    EXPECT_FLOAT_EQ(fill.Width(), 45.75F);
    const QRect pending = stage.PendingRepaint().boundingRect();
    EXPECT_TRUE(pending.contains(stage.ToPixels(fill.Geometry()).toAlignedRect()));
    EXPECT_LE(pending.width(), 6);
}

TEST_F(RepaintTest, RepaintingWhatIsPendingGivesTheSamePictureAsAFullRepaint) {
    // A stage size whose scale is not whole puts control edges between pixels, so rounding of the
    // repaint region is exercised.
    stage.resize(1400, 1000);  // an uneven scale: edges fall between pixels
    auto& figure = form.Add<Label>(form, QRect(6000, 1500, 1500, 300), "12345", Sans(14),
                                   0x00FFFFFF, Qt::AlignRight, true);
    auto& fill = form.Add<Shape>(form, QRectF(1500, 3000, 30.5F, 300), 0xFF00, 0xFFFFFF, true);
    auto& flag = form.Add<Shape>(form, QRectF(1500, 4500, 700, 700), 0xFF, 0xFF, true);
    form.Add<Label>(form, QRect(1500, 3300, 3000, 300), "under the fill", Sans(), 0x00FFFF,
                    Qt::AlignLeft, true);
    // partial holds the picture before the changes; only the pending region is painted over it
    // afterwards.
    QImage partial(stage.size(), QImage::Format_RGB32);
    stage.render(&partial);

    // The three changes are right-aligned text getting shorter, a fill growing across a label
    // below it, and a shape disappearing. Each leaves old pixels that the pending region must
    // cover.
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

// Changes on a hidden form schedule nothing, even though the label changed.
TEST_F(RepaintTest, AHiddenFormSchedulesNoRepaint) {
    auto& label = form.Add<Label>(form, QRect(1500, 1500, 1500, 300), "100", Sans(), 0x00FFFFFF,
                                  Qt::AlignLeft, true);
    form.Hide();
    stage.grab();

    label.SetText("150");

    EXPECT_TRUE(stage.PendingRepaint().isEmpty());
}

// A label whose text reaches past its box, and a strip of the form that only that overflow
// covers, well clear of the box.
struct Overflow {
    const char* what;
    QRect box;
    const char* text;
    double points;
    Qt::Alignment alignment;
    // The strip, in the form's twips, lies outside the box but inside where the text's ink falls.
    QRectF strip;
};

class OverflowExposeTest : public RepaintTest, public ::testing::WithParamInterface<Overflow> {
  protected:
    // Counts the pixels in area, edges included, that differ from the background colour.
    static int InkPixels(const QImage& image, const QRect& area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                ink += image.pixel(x, y) != TestColours::kBack ? 1 : 0;
            }
        }
        return ink;
    }
};

// The window system asks for the strip alone when something that covered only it goes away
// (another window, a tooltip): the text's ink there comes back.
TEST_P(OverflowExposeTest, AnExposeOfTheOverflowAloneDrawsItsInk) {
    const Overflow& c = GetParam();
    form.Add<Label>(form, c.box, c.text, Sans(c.points), 0x00FFFFFF, c.alignment, false);
    QImage full(stage.size(), QImage::Format_RGB32);
    stage.render(&full);
    const QRect strip = stage.ToPixels(c.strip).toAlignedRect();
    // Guards the case data: without ink in the strip, the comparison below would pass trivially.
    ASSERT_GT(InkPixels(full, strip), 0) << "the strip holds none of the text";

    QImage exposed(stage.size(), QImage::Format_RGB32);
    // Starting from plain background means any ink in the strip can only come from rendering the
    // strip alone.
    exposed.fill(TestColours::kBack);
    stage.render(&exposed, strip.topLeft(), QRegion(strip));

    EXPECT_EQ(InkPixels(exposed, strip), InkPixels(full, strip));
    EXPECT_TRUE(exposed.copy(strip) == full.copy(strip));
}

// The first box ends at y 1650 and its 24-point text reaches the strip at 1740..1920. The second
// box ends at x 2100, and its word runs on to the strip at 2400. The centred word spills on both
// sides of the box at 9000, into the strip at 8400..8850.
INSTANTIATE_TEST_SUITE_P(
    Overflows, OverflowExposeTest,
    ::testing::Values(Overflow{"a face taller than its box, below it", QRect(1500, 1500, 3000, 150),
                               "TALL", 24, Qt::AlignLeft, QRectF(1500, 1740, 900, 180)},
                      Overflow{"a word wider than its box, to the right",
                               QRect(1500, 4500, 600, 300), "WIDEWIDEWIDE", 12, Qt::AlignLeft,
                               QRectF(2400, 4500, 900, 300)},
                      Overflow{"a centred word wider than its box, to the left",
                               QRect(9000, 4500, 600, 300), "WIDEWIDEWIDE", 12, Qt::AlignHCenter,
                               QRectF(8400, 4500, 450, 300)}),
    tests::CaseName());

}  // namespace
}  // namespace torvella::forms
