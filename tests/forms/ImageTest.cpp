// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "forms/Image.h"
#include "tests/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

// A 40 x 20 picture, red on its left half and blue on its right, on disk for the store.
class ImageTest : public FormsFixture {
  protected:
    // Saves a 40 x 20 picture, red for x 0 to 19 and blue for x 20 to 39, and loads it into the
    // store to get a handle.
    ImageTest() : form(ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight))) {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QPainter(&picture).fillRect(0, 0, 20, 20, Qt::red);
        path = folder.filePath("halves.png");
        picture.save(path);
        halves = runtime.Pictures().Load(path);
    }

    QColor At(const QImage& pixels, int x, int y) const { return pixels.pixel(x, y); }

    RecordingForm& form;
    QTemporaryDir folder;
    QString path;
    // 0 is the handle for no picture: Image(0) is null, and an image given 0 keeps its box.
    std::uint32_t halves = 0;
};

// At 15 twips per pixel (15360 / 1024), the 40 x 20 picture becomes 600 x 300 twips at the box's
// corner. Clearing the picture keeps that size.
TEST_F(ImageTest, AnUnstretchedImageTakesThePicturesSizeAndKeepsItsCorner) {
    auto& image = form.Add<Image>(form, QRect(1500, 1500, 3000, 3000), halves, false);
    EXPECT_EQ(image.Geometry(), QRectF(1500, 1500, 600, 300));
    image.SetPicture(0);
    EXPECT_EQ(image.Geometry(), QRectF(1500, 1500, 600, 300));
    auto& empty = form.Add<Image>(form, QRect(1500, 4500, 3000, 3000), 0, false);
    EXPECT_EQ(empty.Geometry(), QRectF(1500, 4500, 3000, 3000));
}

TEST_F(ImageTest, AStretchedImageKeepsItsBox) {
    auto& image = form.Add<Image>(form, QRect(1500, 1500, 3000, 3000), halves, true);
    EXPECT_EQ(image.Geometry(), QRectF(1500, 1500, 3000, 3000));
}

// (1500,1500) twips divided by 15 gives pixel (100,100). Red runs from x 100 to 119 and blue from
// 120 to 139, with the background at x 99, at x 140 and at y 120.
TEST_F(ImageTest, AtScaleOneThePictureLandsPixelForPixel) {
    form.Add<Image>(form, QRect(1500, 1500, 0, 0), halves, false);
    const QImage pixels = stage.grab().toImage();
    EXPECT_EQ(At(pixels, 99, 110), QColor(TestColours::kBack));
    EXPECT_EQ(At(pixels, 100, 100), QColor(Qt::red));
    EXPECT_EQ(At(pixels, 119, 119), QColor(Qt::red));
    EXPECT_EQ(At(pixels, 120, 100), QColor(Qt::blue));
    EXPECT_EQ(At(pixels, 139, 119), QColor(Qt::blue));
    EXPECT_EQ(At(pixels, 140, 110), QColor(TestColours::kBack));
    EXPECT_EQ(At(pixels, 110, 120), QColor(TestColours::kBack));
}

// Doubling the stage's pixels doubles the scale: the image now starts at pixel (200,200) and is 80
// x 40. Red is at x 210, blue at 270, and the background at 285.
TEST_F(ImageTest, ScalesWithTheStage) {
    form.Add<Image>(form, QRect(1500, 1500, 0, 0), halves, false);
    stage.resize(2048, 1536);
    const QImage pixels = stage.grab().toImage();
    EXPECT_EQ(At(pixels, 210, 220), QColor(Qt::red));
    EXPECT_EQ(At(pixels, 270, 220), QColor(Qt::blue));
    EXPECT_EQ(At(pixels, 285, 220), QColor(TestColours::kBack));
}

// Two loads of one file give two distinct non-zero handles to equal images.
TEST_F(ImageTest, EachLoadGivesANewHandleToTheSamePicture) {
    const std::uint32_t again = runtime.Pictures().Load(path);
    EXPECT_NE(again, halves);
    EXPECT_NE(again, 0U);
    EXPECT_EQ(runtime.Pictures().Image(again), runtime.Pictures().Image(halves));
    EXPECT_TRUE(runtime.Pictures().Image(0).isNull());
}

// Beside the picture lies its twice-size one, 80 x 40, in other colours, so a pixel tells
// which of the two was drawn.
class DoubledImageTest : public ImageTest {
  protected:
    // Writes the "@2x" file next to the picture, green on the left half and yellow on the right,
    // so a pixel tells which file was drawn.
    void SaveDoubled(QSize size) {
        QImage doubled(size, QImage::Format_RGB32);
        doubled.fill(Qt::yellow);
        QPainter(&doubled).fillRect(0, 0, size.width() / 2, size.height(), Qt::green);
        doubled.save(folder.filePath("halves@2x.png"));
    }
};

// At scale one the red of the plain picture shows, and the counter proves the "@2x" file was never
// decoded.
TEST_F(DoubledImageTest, AtScaleOneTheTwiceSizePictureIsNeitherDrawnNorDecoded) {
    SaveDoubled(QSize(80, 40));
    form.Add<Image>(form, QRect(1500, 1500, 0, 0), halves, false);
    const QImage pixels = stage.grab().toImage();
    EXPECT_EQ(At(pixels, 110, 110), QColor(Qt::red));
    EXPECT_EQ(runtime.Pictures().DoubledDecoded(), 0);
}

// At scale two the "@2x" file is drawn one pixel for one: green from x 200 to 239, yellow from 240
// to 279. The geometry still comes from the 40 x 20 picture.
TEST_F(DoubledImageTest, AboveScaleOneTheTwiceSizePictureIsDrawnPixelForPixelAtScaleTwo) {
    SaveDoubled(QSize(80, 40));
    auto& image = form.Add<Image>(form, QRect(1500, 1500, 0, 0), halves, false);
    stage.resize(2048, 1536);
    const QImage pixels = stage.grab().toImage();
    EXPECT_EQ(image.Geometry(), QRectF(1500, 1500, 600, 300));
    EXPECT_EQ(At(pixels, 200, 200), QColor(Qt::green));
    EXPECT_EQ(At(pixels, 239, 239), QColor(Qt::green));
    EXPECT_EQ(At(pixels, 240, 200), QColor(Qt::yellow));
    EXPECT_EQ(At(pixels, 279, 239), QColor(Qt::yellow));
    EXPECT_EQ(runtime.Pictures().DoubledDecoded(), 1);
}

// 80 x 30 is not twice 40 x 20, so the plain picture is scaled up instead (red at x 210), and the
// other file is never decoded.
TEST_F(DoubledImageTest, ATwiceSizePictureOfAnotherSizeIsLeftAside) {
    SaveDoubled(QSize(80, 30));
    form.Add<Image>(form, QRect(1500, 1500, 0, 0), halves, false);
    stage.resize(2048, 1536);
    const QImage pixels = stage.grab().toImage();
    EXPECT_EQ(At(pixels, 210, 220), QColor(Qt::red));
    EXPECT_EQ(runtime.Pictures().DoubledDecoded(), 0);
}

}  // namespace
}  // namespace torvella::forms
