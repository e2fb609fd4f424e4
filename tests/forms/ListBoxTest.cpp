// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontMetricsF>

#include "forms/ListBox.h"
#include "forms/Twips.h"
#include "tests/CaseName.h"
#include "tests/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

// Each test starts from a shown form holding one list box of three lines, 3000 twips square at
// (1500,1500), with nothing selected. Because Click records ListIndex, a test can check which line
// was selected at the moment each Click was raised.
class ListBoxTest : public FormsFixture {
  protected:
    ListBoxTest()
        : form(ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight))),
          list(form.Add<ListBox>(form, QRect(1500, 1500, 3000, 3000), Sans(10), 0x00FFFFFF,
                                 0x00000000)) {
        // Each line pairs its text with an item-data value, so ItemData(1) reads back 2.
        list.SetLines({{"Algae farm", 1}, {"Glass works", 2}, {"Coral mine", 3}});
        // Pushing ListIndex rather than a constant shows that the selection is already updated
        // when Click runs.
        list.Click = [this] { clicks.push_back(list.ListIndex()); };
        lineHeight = QFontMetricsF(Sans(10).InTwips()).height();
    }

    // The middle of a line, in the form's twips, below the list's one-pixel border.
    QPointF Line(int index) const {
        // Worked case: Line(1) is 1500 + kPerPixel + 1.5 * lineHeight, the middle of the second
        // line, since lines start just inside the border.
        return {2000, 1500 + Twips::kPerPixel + (index + 0.5) * lineHeight};
    }

    // Keys go to the stage widget as a whole, so they reach a list only once it holds the focus.
    void Key(Qt::Key key) { QTest::keyClick(&stage, key); }

    RecordingForm& form;
    ListBox& list;
    std::vector<int> clicks;  // ListIndex as each Click handler saw it
    double lineHeight = 0;
};

TEST_F(ListBoxTest, APressOnALineSelectsItAndRaisesClick) {
    Press(form, Line(1));
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.ItemData(list.ListIndex()), 2);
    Press(form, Line(2));
    Press(form, Line(2));
    EXPECT_EQ(clicks, (std::vector<int>{1, 2, 2}));
}

TEST_F(ListBoxTest, APressBelowTheLastLineSelectsAndRaisesNothing) {
    Press(form, Line(0));
    Press(form, Line(3));
    Press(form, {2000, 4400});
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(clicks, std::vector<int>{0});
}

// Disabled, the list ignores both the press and the Down key, so nothing is selected and no Click
// is raised.
TEST_F(ListBoxTest, ADisabledListTakesNoSelection) {
    list.SetEnabled(false);
    Press(form, Line(1));
    Key(Qt::Key_Down);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(clicks.empty());
}

// Setting the index from code never raises Click. An index past the three lines leaves the list
// with no selection.
TEST_F(ListBoxTest, SettingTheIndexFromTheModelRaisesNoClick) {
    list.SetListIndex(2);
    list.SetListIndex(-1);
    list.SetListIndex(7);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(clicks.empty());
}

// SetLines clears the selection only when the new lines no longer reach it: index 2 is lost with
// two lines, and index 1 survives.
TEST_F(ListBoxTest, NewLinesDropASelectionBeyondThem) {
    list.SetListIndex(2);
    list.SetLines({{"Algae farm", 1}, {"Coral mine", 3}});
    EXPECT_EQ(list.ListIndex(), -1);
    list.SetListIndex(1);
    list.SetLines({{"Algae farm", 1}, {"Glass works", 2}});
    EXPECT_EQ(list.ListIndex(), 1);
}

// start is the index set from code before focusing; clicks lists the ListIndex seen by each Click
// the keys raise.
struct Keys {
    const char* what;
    int start;
    std::vector<Qt::Key> keys;
    std::vector<int> clicks;
};

class ListBoxKeysTest : public ListBoxTest, public ::testing::WithParamInterface<Keys> {};

TEST_P(ListBoxKeysTest, KeysMoveTheSelectionOfTheFocusedListAndRaiseClick) {
    list.SetListIndex(GetParam().start);
    Press(form, {2000, 4400});  // takes the focus, selects nothing
    for (const Qt::Key key : GetParam().keys) {
        Key(key);
    }
    EXPECT_EQ(clicks, GetParam().clicks) << GetParam().what;
}

// A key that would leave the selection where it is raises no Click. For example, Down at the last
// line, Up at the first, or a second Home all raise nothing, and Left, A and Return never move it.
INSTANTIATE_TEST_SUITE_P(
    Keys, ListBoxKeysTest,
    ::testing::Values(Keys{"down from none", -1, {Qt::Key_Down, Qt::Key_Down}, {0, 1}},
                      Keys{"down stops at the end", 1, {Qt::Key_Down, Qt::Key_Down}, {2}},
                      Keys{"up stops at the top", 1, {Qt::Key_Up, Qt::Key_Up}, {0}},
                      Keys{"home and end", 1, {Qt::Key_End, Qt::Key_Home, Qt::Key_Home}, {2, 0}},
                      Keys{"other keys", 1, {Qt::Key_Left, Qt::Key_A, Qt::Key_Return}, {}}),
    tests::CaseName());

TEST_F(ListBoxTest, KeysGoNowhereBeforeAListHasTheFocus) {
    Key(Qt::Key_Down);
    EXPECT_TRUE(clicks.empty());
}

// x 4400 is near the list's right inside edge, which the short texts do not reach, so the pixels
// there show a line's background: the palette's highlight for the selected line, and white for the
// other.
TEST_F(ListBoxTest, TheSelectedLineIsDrawnHighlighted) {
    list.SetListIndex(1);
    const QImage pixels = stage.grab().toImage();
    const QPoint selected = stage.ToPixels(QPointF(4400, Line(1).y())).toPoint();
    const QPoint other = stage.ToPixels(QPointF(4400, Line(0).y())).toPoint();
    EXPECT_EQ(QColor(pixels.pixel(selected)),
              QGuiApplication::palette().color(QPalette::Highlight));
    EXPECT_EQ(QColor(pixels.pixel(other)), QColor(255, 255, 255));
}

}  // namespace
}  // namespace torvella::forms
