// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <array>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/Twips.h"
#include "tests/windows/LanguageFixture.h"

namespace torvella {
namespace {

// A label is painted alone, as a stage paints it at some scale, into an image that
// reaches well past what it may paint. Its text is whole when no ink lies on or beyond
// the edge of the clip it paints under: a cut glyph ends exactly there. In every language
// the game speaks.
class WholeText : public LanguageGameFixture {
  protected:
    // Scales from 0.5 to 3 in steps of 0.01, and those of the two window sizes that a
    // 1366 x 768 screen with a window frame gives.
    static std::vector<double> Scales() {
        std::vector<double> scales{743.0 / 768, 739.0 / 768};
        for (int hundredths = 50; hundredths <= 300; ++hundredths) {
            scales.push_back(hundredths / 100.0);
        }
        return scales;
    }

    static void CollectLabels(const forms::Container& container,
                              std::vector<const forms::Label*>& labels) {
        for (const forms::Control* control : container.Children()) {
            if (const auto* label = dynamic_cast<const forms::Label*>(control)) {
                if (label->Shown() && !label->Text().isEmpty()) {
                    labels.push_back(label);
                }
            } else if (const auto* frame = dynamic_cast<const forms::Frame*>(control)) {
                if (frame->Shown()) {
                    CollectLabels(*frame, labels);
                }
            }
        }
    }

    // The origin of the label's container on the stage, in twips.
    static QPointF Origin(const forms::Label& label) {
        return label.OwnerForm().ClientTwips().topLeft() + label.RectInForm().topLeft() -
               label.Geometry().topLeft();
    }

    // Where the label may paint, in stage twips.
    static QRectF Clip(const forms::Label& label) {
        return label.PaintedRect().translated(Origin(label));
    }

    // Where the label may paint, in stage pixels at the scale.
    static QRectF ClipPixels(double scale, const forms::Label& label) {
        const double twipsToPixels = scale / forms::Twips::kPerPixel;
        const QRectF clip = Clip(label);
        return {clip.topLeft() * twipsToPixels, clip.size() * twipsToPixels};
    }

    // The label painted alone, as the stage paints it at the scale, into an image of the
    // area (stage pixels).
    static QImage Painted(double scale, const forms::Label& label, const QRect& area) {
        const double twipsToPixels = scale / forms::Twips::kPerPixel;
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(-QPointF(area.topLeft()));
        painter.scale(twipsToPixels, twipsToPixels);
        painter.translate(Origin(label));
        label.Paint(painter);
        return image;
    }

    // Pixels of the image, whose top left pixel lies at the origin, with ink whose centre
    // lies outside the rectangle.
    static int InkOutside(const QImage& image, QPoint origin, const QRectF& inside) {
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(row[x]) != 0 &&
                    !inside.contains(QPointF(origin.x() + x + 0.5, origin.y() + y + 0.5))) {
                    ++outside;
                }
            }
        }
        return outside;
    }

    // A label's ink at a scale where it should be none: on or outside the edge of the clip it
    // paints under, and outside its window, whose edge cuts as a clip does (as it would the
    // accent of a capital at the top of a screen). The label is painted once for both.
    struct StrayInk {
        int onTheEdge;
        int offTheWindow;
    };
    static StrayInk Stray(double scale, const forms::Label& label) {
        const QRectF clip = ClipPixels(scale, label);
        const QRect area = clip.toAlignedRect().adjusted(-8, -8, 8, 8);
        const QImage image = Painted(scale, label, area);
        const double twipsToPixels = scale / forms::Twips::kPerPixel;
        const QRectF window = label.OwnerForm().ClientTwips();
        // The clip keeps every pixel whose centre lies inside it; one a side further in
        // is where a glyph cut by the clip would show its cut.
        return {
            InkOutside(image, area.topLeft(), clip.adjusted(1.5, 1.5, -1.5, -1.5)),
            InkOutside(image, area.topLeft(),
                       QRectF(window.topLeft() * twipsToPixels, window.size() * twipsToPixels))};
    }

    // The resource center's instruction line is laid out reaching past the window's left
    // edge, and its English runs off there as it always did.
    static bool LaidOutOffTheWindow(const forms::Label& label) {
        const QRectF box = QRectF(label.LayoutBox()).translated(Origin(label));
        return !label.OwnerForm().ClientTwips().contains(box);
    }

    // Pixels that both labels ink, at the scale. Neither inks outside its clip, so only
    // where the clips meet needs a look.
    static int InkOverInk(double scale, const forms::Label& first, const forms::Label& second) {
        const QRect area = ClipPixels(scale, first)
                               .toAlignedRect()
                               .intersected(ClipPixels(scale, second).toAlignedRect());
        if (area.isEmpty()) {
            return 0;
        }
        const QImage one = Painted(scale, first, area);
        const QImage other = Painted(scale, second, area);
        int both = 0;
        for (int y = 0; y < area.height(); ++y) {
            const auto* oneRow = reinterpret_cast<const QRgb*>(one.constScanLine(y));
            const auto* otherRow = reinterpret_cast<const QRgb*>(other.constScanLine(y));
            for (int x = 0; x < area.width(); ++x) {
                if (qAlpha(oneRow[x]) != 0 && qAlpha(otherRow[x]) != 0) {
                    ++both;
                }
            }
        }
        return both;
    }

    // Checks every shown label of the forms at every scale, each text once: no glyph is cut
    // by its clip or its window, and no label inks over the ink of another, as a title's feet
    // over the line below.
    void ExpectWholeText(const std::vector<forms::Form*>& forms, const std::string& screen) {
        std::vector<const forms::Label*> labels;
        for (const forms::Form* form : forms) {
            CollectLabels(*form, labels);
        }
        ASSERT_FALSE(labels.empty()) << screen;
        ExpectUncut(labels, screen);
        ExpectApart(labels, screen);
    }

    void ExpectUncut(const std::vector<const forms::Label*>& labels, const std::string& screen) {
        for (const forms::Label* label : labels) {
            if (!checked_.insert(Shown(*label)).second) {
                continue;
            }
            for (const double scale : Scales()) {
                const StrayInk stray = Stray(scale, *label);
                ASSERT_EQ(stray.onTheEdge, 0) << screen << ": \"" << label->Text().toStdString()
                                              << "\" is cut at scale " << scale;
                ASSERT_TRUE(stray.offTheWindow == 0 || LaidOutOffTheWindow(*label))
                    << screen << ": \"" << label->Text().toStdString()
                    << "\" runs off its window at scale " << scale;
            }
        }
    }

    void ExpectApart(const std::vector<const forms::Label*>& labels, const std::string& screen) {
        // Two pixels at the smallest scale: clips this far apart share no pixel.
        constexpr double kApart = 60;
        for (auto first = labels.begin(); first != labels.end(); ++first) {
            const QRectF near = Clip(**first).adjusted(-kApart, -kApart, kApart, kApart);
            for (auto second = std::next(first); second != labels.end(); ++second) {
                if (!near.intersects(Clip(**second)) ||
                    !checkedPairs_.insert({Shown(**first), Shown(**second)}).second) {
                    continue;
                }
                for (const double scale : Scales()) {
                    ASSERT_EQ(InkOverInk(scale, **first, **second), 0)
                        << screen << ": \"" << (*first)->Text().toStdString() << "\" and \""
                        << (*second)->Text().toStdString() << "\" ink over each other at scale "
                        << scale;
                }
            }
        }
    }

    static constexpr std::array<const char*, 4> kLongStocks{"12345678", "98765432", "4444444",
                                                            "20000000"};

    void ExpectWholeGameText(forms::Form& screen, const std::string& name) {
        ExpectWholeText({&BarWindow(), &screen}, name);
    }

  private:
    // A label with the text it shows: where it paints follows from the two.
    using ShownText = std::pair<const forms::Label*, QString>;
    static ShownText Shown(const forms::Label& label) { return {&label, label.Text()}; }

    std::set<ShownText> checked_;
    std::set<std::pair<ShownText, ShownText>> checkedPairs_;
};

TEST_P(WholeText, OnTheTitle) {
    ExpectWholeText({&TitreWindow()}, "title");
}

TEST_P(WholeText, OnTheOverviewAndTheBar) {
    NewGame();
    SetStocks(kLongStocks);
    ExpectWholeGameText(OverviewWindow(), "overview");
}

TEST_P(WholeText, OnTheConstructionCenterWithEachBuildingShown) {
    OpenConstruction();
    SetStocks(kLongStocks);
    for (int line = 0; line < 4; ++line) {
        SelectLine(line);
        ExpectWholeGameText(ConstructionWindow(), "construction, line " + std::to_string(line));
    }
}

TEST_P(WholeText, OnTheResourceCenterWithEachIncomeShown) {
    OpenRessource();
    for (int index = 0; index < 4; ++index) {
        Click(*RessourceWindow().Label1[index]);
        ExpectWholeGameText(RessourceWindow(), "resource center, " + std::to_string(index));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeText, ::testing::ValuesIn(GameLanguage::Codes()),
                         WholeText::CaseName);

}  // namespace
}  // namespace torvella
