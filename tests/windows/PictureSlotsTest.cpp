// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A window may stretch a picture into a box of other proportions than its pixels'; the painter
// paints such a scene for the box's shape and records that shape in the picture's file. Every
// place where a window shows a picture is walked here, with each picture it can show, and the
// box must have the shape the scene was painted for, or fish and shells come out squashed.

#include <gtest/gtest.h>

#include <QImage>
#include <QSizeF>
#include <QStringList>
#include <cmath>
#include <string>
#include <vector>

#include "assets/GameArt.h"
#include "tests/windows/GameFixture.h"

namespace torvella {
namespace {

// The shape a stored picture says it was painted for; empty when it says none.
QSizeF paintedFor(const QImage& picture) {
    const QStringList sides =
        picture.text(QString::fromLatin1(GameArt::kPaintedForKey)).split(QLatin1Char(':'));
    if (sides.size() != 2) {
        return {};
    }
    return {sides[0].toDouble(), sides[1].toDouble()};
}

// How far apart, in the picture's pixels across, the painted shape and the box are.
double pixelsOff(const QSizeF& painted, const QSizeF& box, const QImage& picture) {
    const double paintedAspect = painted.width() / painted.height();
    const double boxAspect = box.width() / box.height();
    return std::abs(paintedAspect - boxAspect) / boxAspect * picture.width();
}

class PictureSlotsTest : public GameFixture {
  protected:
    struct Slot {
        std::string name;
        forms::Image* image = nullptr;
        // The picture a shared box is given before it is measured; 0 keeps its own.
        std::uint32_t shows = 0;
    };

    std::vector<Slot> Slots() {
        Overview& overview = OverviewWindow();
        Construction& construction = ConstructionWindow();
        Ressource& ressource = RessourceWindow();
        std::vector<Slot> places{{"Overview.ImgConsCenter", &overview.ImgConsCenter},
                                 {"Overview.ImgRessCenter", &overview.ImgRessCenter},
                                 {"Construction.Image1", &construction.Image1},
                                 {"Ressource.Image1", &ressource.Image1},
                                 {"Ressource.ImgAnemon", &ressource.ImgAnemon}};
        for (std::size_t kind = 1; kind < construction.ImgBuiding.size(); ++kind) {
            places.push_back({"Construction.ImgBuild with building " + std::to_string(kind),
                              &construction.ImgBuild, construction.ImgBuiding[kind]->Picture()});
        }
        for (std::size_t resource = 0; resource < ressource.ImgRessource.size(); ++resource) {
            places.push_back({"Ressource.ImgRess with resource " + std::to_string(resource),
                              &ressource.ImgRess, ressource.ImgRessource[resource]->Picture()});
        }
        return places;
    }
};

TEST_F(PictureSlotsTest, EveryBoxHasTheShapeItsPictureWasPaintedFor) {
    NewGame();
    for (const Slot& slot : Slots()) {
        forms::Image& image = *slot.image;
        if (slot.shows != 0) {
            image.SetPicture(slot.shows);
        }
        const QImage& shown = runtime.Pictures().Image(image.Picture());
        SCOPED_TRACE(testing::Message()
                     << slot.name << ", picture " << shown.width() << " x " << shown.height());
        ASSERT_FALSE(shown.isNull());
        const QSizeF painted = paintedFor(shown);
        ASSERT_FALSE(painted.isEmpty()) << "the picture does not say what it was painted for";
        EXPECT_LE(pixelsOff(painted, image.Geometry().size(), shown), 1.0)
            << "painted for " << painted.width() << ":" << painted.height() << ", shown in "
            << image.Geometry().width() << " x " << image.Geometry().height() << " twips";
    }
}

}  // namespace
}  // namespace torvella
