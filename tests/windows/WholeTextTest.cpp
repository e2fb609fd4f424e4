// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <map>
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
// Each scale is the outer loop: every label of a screen is painted once at a scale and
// that one image serves both the look for cut glyphs and the look for ink over ink, and
// the glyphs rasterized for a scale serve every label before the next scale needs others.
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

    static QRectF TwipsToPixels(double scale, const QRectF& twips) {
        const double twipsToPixels = scale / forms::Twips::kPerPixel;
        return {twips.topLeft() * twipsToPixels, twips.size() * twipsToPixels};
    }

    // A label painted alone, as the stage paints it at one scale, into an image of an area
    // (stage pixels) that reaches past its clip on every side. The pixels stay the label's
    // from one scale to the next: fresh memory for each image costs more than painting it.
    struct LabelInk {
        double scale = 0;
        QRect area;
        QImage image;
        std::vector<QRgb> pixels;
    };

    static void Paint(double scale, const forms::Label& label, LabelInk& ink) {
        const double twipsToPixels = scale / forms::Twips::kPerPixel;
        ink.scale = scale;
        ink.area = TwipsToPixels(scale, Clip(label)).toAlignedRect().adjusted(-8, -8, 8, 8);
        const auto needed = static_cast<std::size_t>(ink.area.width()) *
                            static_cast<std::size_t>(ink.area.height());
        if (ink.pixels.size() < needed) {
            ink.pixels.resize(needed);
        }
        ink.image =
            QImage(reinterpret_cast<uchar*>(ink.pixels.data()), ink.area.width(), ink.area.height(),
                   ink.area.width() * qsizetype{sizeof(QRgb)}, QImage::Format_ARGB32_Premultiplied);
        ink.image.fill(Qt::transparent);
        QPainter painter(&ink.image);
        painter.translate(-QPointF(ink.area.topLeft()));
        painter.scale(twipsToPixels, twipsToPixels);
        painter.translate(Origin(label));
        label.Paint(painter);
    }

    // The first and last of the count pixels, the first of which lies at origin, whose
    // centres lie from `from` to `to`, as QRectF::contains holds a point; first > last
    // when none do.
    static std::pair<int, int> CentresWithin(double from, double to, int origin, int count) {
        const auto within = [&](int pixel) {
            const double centre = origin + pixel + 0.5;
            return from <= centre && centre <= to;
        };
        int first = std::clamp(static_cast<int>(std::ceil(from - origin - 0.5)), 0, count);
        while (first > 0 && within(first - 1)) {
            --first;
        }
        while (first < count && !within(first)) {
            ++first;
        }
        int last = std::clamp(static_cast<int>(std::floor(to - origin - 0.5)), -1, count - 1);
        while (last < count - 1 && within(last + 1)) {
            ++last;
        }
        while (last >= 0 && !within(last)) {
            --last;
        }
        return {first, last};
    }

    // Inked pixels among those of the row from first to last. The alpha is taken by hand:
    // qAlpha would be a call for every pixel in an unoptimized build.
    static int InkIn(const QRgb* row, int first, int last) {
        int inked = 0;
        for (int x = first; x <= last; ++x) {
            inked += (row[x] >> 24U) != 0 ? 1 : 0;
        }
        return inked;
    }

    // Pixels of the painted label with ink whose centre lies outside the rectangle (stage
    // pixels). Pixels whose centres it holds need no look.
    static int InkOutside(const LabelInk& ink, const QRectF& inside) {
        const QRectF held = inside.normalized();
        const int width = ink.image.width();
        const int height = ink.image.height();
        auto [left, right] = CentresWithin(held.left(), held.right(), ink.area.left(), width);
        auto [top, bottom] = CentresWithin(held.top(), held.bottom(), ink.area.top(), height);
        // QRectF::contains holds no point of a rectangle without width or height.
        if (held.width() == 0 || held.height() == 0) {
            top = height;
        }
        int outside = 0;
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(ink.image.constScanLine(y));
            if (y < top || y > bottom || left > right) {
                outside += InkIn(row, 0, width - 1);
            } else {
                outside += InkIn(row, 0, left - 1) + InkIn(row, right + 1, width - 1);
            }
        }
        return outside;
    }

    // A label's ink at a scale where it should be none: on or outside the edge of the clip it
    // paints under, and outside its window, whose edge cuts as a clip does (as it would the
    // accent of a capital at the top of a screen).
    struct StrayInk {
        int onTheEdge;
        int offTheWindow;
    };
    static StrayInk Stray(double scale, const forms::Label& label, const LabelInk& ink) {
        // The clip keeps every pixel whose centre lies inside it; one a side further in
        // is where a glyph cut by the clip would show its cut.
        return {InkOutside(ink, TwipsToPixels(scale, Clip(label)).adjusted(1.5, 1.5, -1.5, -1.5)),
                InkOutside(ink, TwipsToPixels(scale, label.OwnerForm().ClientTwips()))};
    }

    // The resource center's instruction line is laid out reaching past the window's left
    // edge, and its English runs off there as it always did.
    static bool LaidOutOffTheWindow(const forms::Label& label) {
        const QRectF box = QRectF(label.LayoutBox()).translated(Origin(label));
        return !label.OwnerForm().ClientTwips().contains(box);
    }

    // The pixels both labels may ink at the scale. Neither inks outside its clip, so only
    // where the clips meet needs a look, and a pair whose clips meet nowhere at a scale
    // needs no painting there.
    static QRect SharedPixels(double scale, const forms::Label& first, const forms::Label& second) {
        return TwipsToPixels(scale, Clip(first))
            .toAlignedRect()
            .intersected(TwipsToPixels(scale, Clip(second)).toAlignedRect());
    }

    // The pixel of the painted label at the stage pixel.
    static const QRgb* PixelAt(const LabelInk& ink, QPoint stage) {
        return reinterpret_cast<const QRgb*>(ink.image.constScanLine(stage.y() - ink.area.top())) +
               (stage.x() - ink.area.left());
    }

    // Pixels of the area that both painted labels ink.
    static int InkOverInk(const QRect& area, const LabelInk& firstInk, const LabelInk& secondInk) {
        const int width = area.width();
        int both = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb* oneRow = PixelAt(firstInk, {area.left(), y});
            const QRgb* otherRow = PixelAt(secondInk, {area.left(), y});
            for (int x = 0; x < width; ++x) {
                both += (oneRow[x] >> 24U) != 0 && (otherRow[x] >> 24U) != 0 ? 1 : 0;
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
        const std::vector<const forms::Label*> uncut = NotYetUncut(labels);
        const std::vector<std::pair<const forms::Label*, const forms::Label*>> near =
            NotYetApart(labels);
        std::map<const forms::Label*, LabelInk> inks;
        for (const double scale : Scales()) {
            const auto inkOf = [&inks, scale](const forms::Label* label) -> const LabelInk& {
                LabelInk& ink = inks[label];
                if (ink.scale != scale) {
                    Paint(scale, *label, ink);
                }
                return ink;
            };
            for (const forms::Label* label : uncut) {
                ExpectUncut(scale, *label, inkOf(label), screen);
                if (HasFatalFailure()) {
                    return;
                }
            }
            for (const auto& [first, second] : near) {
                const QRect shared = SharedPixels(scale, *first, *second);
                if (shared.isEmpty()) {
                    continue;
                }
                ASSERT_EQ(InkOverInk(shared, inkOf(first), inkOf(second)), 0)
                    << screen << ": \"" << first->Text().toStdString() << "\" and \""
                    << second->Text().toStdString() << "\" ink over each other at scale " << scale;
            }
        }
    }

    // The labels whose text is not yet checked for cut glyphs.
    std::vector<const forms::Label*> NotYetUncut(const std::vector<const forms::Label*>& labels) {
        std::vector<const forms::Label*> unchecked;
        for (const forms::Label* label : labels) {
            if (checked_.insert(Shown(*label)).second) {
                unchecked.push_back(label);
            }
        }
        return unchecked;
    }

    // The pairs of labels near enough to ink over each other at some scale, with texts not
    // yet checked together.
    std::vector<std::pair<const forms::Label*, const forms::Label*>> NotYetApart(
        const std::vector<const forms::Label*>& labels) {
        // Two pixels at the smallest scale: clips this far apart share no pixel.
        constexpr double kApart = 60;
        std::vector<std::pair<const forms::Label*, const forms::Label*>> unchecked;
        for (auto first = labels.begin(); first != labels.end(); ++first) {
            const QRectF near = Clip(**first).adjusted(-kApart, -kApart, kApart, kApart);
            for (auto second = std::next(first); second != labels.end(); ++second) {
                if (near.intersects(Clip(**second)) &&
                    checkedPairs_.insert({Shown(**first), Shown(**second)}).second) {
                    unchecked.emplace_back(*first, *second);
                }
            }
        }
        return unchecked;
    }

    static void ExpectUncut(double scale, const forms::Label& label, const LabelInk& ink,
                            const std::string& screen) {
        const StrayInk stray = Stray(scale, label, ink);
        ASSERT_EQ(stray.onTheEdge, 0)
            << screen << ": \"" << label.Text().toStdString() << "\" is cut at scale " << scale;
        ASSERT_TRUE(stray.offTheWindow == 0 || LaidOutOffTheWindow(label))
            << screen << ": \"" << label.Text().toStdString() << "\" runs off its window at scale "
            << scale;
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
