// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <algorithm>

#include "forms/Label.h"
#include "tests/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

// The veil that holds a stage still, the words in its corner and the application's keys.
class StageOverlayTest : public FormsFixture {
  protected:
    // The form fills the whole stage. The label sits at 3000, 1500 twips and is 1500 by 600 twips.
    // At 15 twips a pixel and scale 1, that is pixels 200 to 300 across and 100 to 140 down. Its
    // click, move and G-key shortcut give the tests a way to see whether input got past the veil.
    StageOverlayTest()
        : form(ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight))),
          label(form.Add<Label>(form, QRect(3000, 1500, 1500, 600), "GO", Sans(), 0x00FFFFFF,
                                Qt::AlignLeft, false)) {
        // The form logs under its own name, so a click that reaches the label shows in the
        // fixture's log as "F.Go" and a move as "F.Over".
        label.Click = form.Logs("Go");
        label.MouseMove = form.Logs("Over");
        // The key gives a second route to the label besides the mouse, so the key tests can tell a
        // lift from a shortcut.
        label.Shortcut = QKeySequence(Qt::Key_G);
    }
    // The veil's handler counts the lift and then clears the veil by setting an empty caption and
    // no handler. After one lift the stage is clear again.
    void Veil() {
        stage.SetVeil(QStringLiteral("HELD"), [this] {
            ++lifts;
            // Clearing inside the handler is what lets the second click in the first test reach
            // the label while `lifts` stays at 1.
            stage.SetVeil(QString(), {});
        });
    }
    // The key goes to the stage widget itself, so the stage sees it before any control does.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&stage, static_cast<Qt::Key>(key), modifiers);
    }
    // This point in twips lies 100 twips right of and below the label's top-left corner, well
    // inside its 1500 by 600 box.
    QPointF Inside() const { return {3100, 1600}; }

    // `form` must be declared before `label`, because members are built in declaration order and
    // the label is built from the form in the initialiser list.
    RecordingForm& form;
    Label& label;
    // This counts calls of the veil's lift handler.
    int lifts = 0;
};

// The veil takes both the move and the first click: neither "F.Over" nor "F.Go" is logged. The
// second click, with the veil gone, reaches the label, and the count stays at 1.
TEST_F(StageOverlayTest, AClickUnderTheVeilOnlyLiftsIt) {
    Veil();
    MoveTo(form, Inside());
    Click(form, Inside());
    EXPECT_EQ(lifts, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "F.Over"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "F.Go"), 0);
    Click(form, Inside());
    EXPECT_EQ(log.back(), "F.Go");
    EXPECT_EQ(lifts, 1);
}

// A press before the veil and its release under it click nothing.
TEST_F(StageOverlayTest, APressBeforeTheVeilIsNoClickUnderIt) {
    // A press and a release split by the veil must not join into a click on the label.
    Press(form, Inside());
    Veil();
    Release(form, Inside());
    EXPECT_TRUE(log.empty() || log.back() != "F.Go");
}

// Shift and Control alone leave the veil up. G lifts it without firing the label's shortcut. Tab
// lifts a fresh veil too, and only the G after that reaches the label.
TEST_F(StageOverlayTest, AKeyUnderTheVeilOnlyLiftsItButAModifierAloneDoesNot) {
    Veil();
    Key(Qt::Key_Shift);
    Key(Qt::Key_Control);
    EXPECT_EQ(lifts, 0);
    Key(Qt::Key_G);
    EXPECT_EQ(lifts, 1);
    EXPECT_TRUE(log.empty() || log.back() != "F.Go");
    Veil();
    Key(Qt::Key_Tab);
    EXPECT_EQ(lifts, 2);
    Key(Qt::Key_G);
    EXPECT_EQ(log.back(), "F.Go");
}

// The accessibility press action is held back the same way a mouse click is.
TEST_F(StageOverlayTest, AnAccessiblePressUnderTheVeilOnlyLiftsIt) {
    Veil();
    label.Accessible()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(lifts, 1);
    EXPECT_TRUE(log.empty() || log.back() != "F.Go");
}

// F11 is set as the full-screen key with an empty second list. It still acts under the veil, and
// the veil stays, because `lifts` remains 0.
TEST_F(StageOverlayTest, TheWindowsOwnKeysStillWorkUnderTheVeil) {
    stage.SetFullScreenKeys({QKeySequence(Qt::Key_F11)}, {});
    stage.show();
    Veil();
    Key(Qt::Key_F11);
    EXPECT_TRUE(stage.isFullScreen());
    EXPECT_EQ(lifts, 0);
}

// A picture is taken before the veil to compare with. The veil appends ", HELD" to the window's
// accessible name and darkens the stage. Clearing it must bring back the very same pixels and
// name.
TEST_F(StageOverlayTest, TheVeilDimsTheStageAndAScreenReaderHearsItsCaption) {
    const QImage clear = stage.grab().toImage();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&stage);
    const QString name = face->text(QAccessible::Name);
    Veil();
    EXPECT_EQ(face->text(QAccessible::Name), name + ", HELD");
    const QImage veiled = stage.grab().toImage();
    // Pixel 5, 5 lies far from the label, which starts at pixel 200 across, so only the veil can
    // change it.
    const QPoint corner(5, 5);
    EXPECT_LT(qGray(veiled.pixel(corner)), qGray(clear.pixel(corner)));
    stage.SetVeil(QString(), {});
    EXPECT_EQ(stage.grab().toImage(), clear);
    EXPECT_EQ(face->text(QAccessible::Name), name);
}

// The corner's words scale with the stage and stay in its bottom left corner.
TEST_F(StageOverlayTest, TheCornerTextLiesInTheBottomLeftCornerAtEveryScale) {
    // The corner area stays empty until some text is set.
    EXPECT_TRUE(stage.CornerTwips().isEmpty());
    stage.SetCornerText(QStringLiteral("x4"));
    const QRectF corner = stage.CornerTwips();
    // Within 300 twips, 20 pixels at scale 1, of the left edge and of the bottom.
    EXPECT_LT(corner.left(), 300);
    EXPECT_GT(corner.bottom(), kStageHeight - 300);
    EXPECT_LE(corner.bottom(), kStageHeight);
    // The sizes are 512 by 384, 1024 by 768 and 3072 by 2304, all of the design's aspect, so no
    // bands shift the corner. The box is shrunk by 2 pixels a side so that edge pixels do not
    // count. Bright pixels must grow with the square of the scale: more than 2.5 at 0.5 and more
    // than 90 at 3.0.
    for (const double scale : {0.5, 1.0, 3.0}) {
        stage.resize(QSize(1024, 768) * scale);
        const QImage shot = stage.grab().toImage();
        const QRect box = stage.ToPixels(corner).toAlignedRect().adjusted(2, 2, -2, -2);
        int white = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                white += qGray(shot.pixel(x, y)) > 200 ? 1 : 0;
            }
        }
        EXPECT_GT(white, 10 * scale * scale) << scale;
    }
}

TEST_F(StageOverlayTest, TheApplicationsKeysComeBeforeTheControls) {
    // The handler logs every key and takes only G. Since "key G" stays last, the label's G
    // shortcut did not run after the handler. H is passed on, and nothing else logs it.
    stage.SetKeyHandler([this](const QKeyEvent& event) {
        log.push_back("key " + QKeySequence(event.key()).toString().toStdString());
        return event.key() == Qt::Key_G;
    });
    Key(Qt::Key_G);
    EXPECT_EQ(log.back(), "key G");
    Key(Qt::Key_H);
    EXPECT_EQ(log.back(), "key H");
}

// The left hook counts how often the program is left. Each test starts with the stage shown and
// active.
class StageLeftTest : public StageOverlayTest {
  protected:
    void SetUp() override {
        stage.SetLeftHook([this] { ++left; });
        stage.show();
        QApplication::setActiveWindow(&stage);
    }
    int left = 0;
};

TEST_F(StageLeftTest, MinimisingOrActivatingNoWindowOfTheProgramIsLeaving) {
    // Having no active window counts as leaving, and activating the stage again does not.
    // Minimising counts at least once more; the test allows more than one call.
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(left, 1);
    QApplication::setActiveWindow(&stage);
    EXPECT_EQ(left, 1);
    stage.showMinimized();
    EXPECT_GE(left, 2);
}

// Moving focus to another window of the same program is not leaving.
TEST_F(StageLeftTest, AnotherWindowOfTheProgramIsNoLeaving) {
    QWidget dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace torvella::forms
