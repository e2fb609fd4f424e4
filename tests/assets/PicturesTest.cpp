// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows load the pictures of the game's list (assets/GameArt.h) by name and lay them out at
// their pixel sizes; a missing, misnamed, unreadable, resized or duplicated picture shows up in
// the game as a hole or a wrong picture, so each is checked here straight from the compiled-in
// resource, which the build fills from the same list and must hold nothing else. Each also
// comes at twice its size for high-density screens, and that copy must be the same picture. The
// same goes for the application icon, which a desktop shows on any background: it must be there at
// every size it promises and see-through around its rounded tile, or it shows as a square.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "assets/GameArt.h"
#include "tests/CaseName.h"

namespace torvella {

// Failures and the case list name a picture by its file.
void PrintTo(const GameArt::Picture& picture, std::ostream* out) {
    *out << picture.fileName;
}

}  // namespace torvella

namespace {

using torvella::GameArt;
using torvella::tests::CaseName;

// Mean grey-level difference of the thumbnails below which two pictures count as the same.
constexpr double kSameImage = 6.0;

QString resourcePath(const char* fileName) {
    return QStringLiteral(":/assets/") + QString::fromLatin1(fileName);
}

QString doubledName(const char* fileName) {
    QString name = QString::fromLatin1(fileName);
    return name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

QImage decode(const QString& fileName) {
    QImageReader reader(QStringLiteral(":/assets/") + fileName);
    return reader.read();
}

QImage decode(const char* fileName) {
    return decode(QString::fromLatin1(fileName));
}

// Reads a file from the resource and expects it to be of the given format; a missing or
// unreadable file comes back as a null image, with the reason in the failure.
QImage readAs(const QString& path, const QByteArray& format) {
    QImageReader reader(path);
    EXPECT_TRUE(reader.canRead()) << path.toStdString() << ": "
                                  << reader.errorString().toStdString();
    EXPECT_EQ(reader.format(), format) << path.toStdString();
    QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << path.toStdString() << ": "
                                 << reader.errorString().toStdString();
    return image;
}

// Small grey thumbnails compare pictures of any size: a copy, even a rescaled one, comes out
// almost the same, while two different subjects differ clearly.
QImage thumbnail(const QImage& image) {
    return image.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Grayscale8);
}

double meanDifference(const QImage& first, const QImage& second) {
    long total = 0;
    for (int y = 0; y < first.height(); ++y) {
        const uchar* firstRow = first.constScanLine(y);
        const uchar* secondRow = second.constScanLine(y);
        for (int x = 0; x < first.width(); ++x) {
            total += std::abs(static_cast<int>(firstRow[x]) - static_cast<int>(secondRow[x]));
        }
    }
    return static_cast<double>(total) / (first.width() * first.height());
}

class PicturesTest : public testing::TestWithParam<GameArt::Picture> {};

TEST_P(PicturesTest, IsAJpegOfItsExactSizeInTheResource) {
    const GameArt::Picture& expected = GetParam();
    QImageReader reader(resourcePath(expected.fileName));
    ASSERT_TRUE(reader.canRead()) << expected.fileName << ": "
                                  << reader.errorString().toStdString();
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(expected.width, expected.height));
}

TEST_P(PicturesTest, ComesAtTwiceItsSizeAsTheSamePicture) {
    const GameArt::Picture& expected = GetParam();
    const QImage doubled =
        readAs(QStringLiteral(":/assets/") + doubledName(expected.fileName), "jpeg");
    ASSERT_FALSE(doubled.isNull());
    EXPECT_EQ(doubled.size(), QSize(expected.width, expected.height) * 2);
    const QImage single = decode(expected.fileName);
    ASSERT_FALSE(single.isNull());
    EXPECT_LT(meanDifference(thumbnail(single), thumbnail(doubled)), kSameImage);
}

// The windows' test of the boxes reads from each picture the shape its scene was painted for;
// a picture painted before its entry changed, or not by the painter, says another or none.
TEST_P(PicturesTest, SaysItWasPaintedForTheShapeItsEntryGives) {
    const GameArt::Picture& expected = GetParam();
    const GameArt::Shape shape = expected.PaintedShape();
    const QString paintedFor = QStringLiteral("%1:%2").arg(shape.width).arg(shape.height);
    for (const QString& file :
         {QString::fromLatin1(expected.fileName), doubledName(expected.fileName)}) {
        const QImage image = decode(file);
        EXPECT_EQ(image.text(QString::fromLatin1(GameArt::kPaintedForKey)), paintedFor)
            << file.toStdString();
    }
}

// Named by the file without its extension: "overview-cons-center.jpg" is OverviewConsCenter.
std::string pictureCaseName(const testing::TestParamInfo<GameArt::Picture>& info) {
    const std::string fileName = info.param.fileName;
    return CaseName::Identifier(fileName.substr(0, fileName.rfind('.')));
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, PicturesTest, testing::ValuesIn(GameArt::Pictures()),
                         pictureCaseName);

TEST(PicturesSetTest, HoldsNoPictureBesideTheExpectedOnes) {
    QStringList expected;
    for (const GameArt::Picture& picture : GameArt::Pictures()) {
        expected << QString::fromLatin1(picture.fileName) << doubledName(picture.fileName);
    }
    expected.sort();
    EXPECT_EQ(QDir(QStringLiteral(":/assets")).entryList(QDir::Files, QDir::Name), expected);
}

TEST(PicturesSetTest, NoTwoPicturesShowTheSameImage) {
    const auto pictures = GameArt::Pictures();
    std::vector<QImage> thumbnails;
    for (const GameArt::Picture& picture : pictures) {
        const QImage image = decode(picture.fileName);
        ASSERT_FALSE(image.isNull()) << picture.fileName;
        thumbnails.push_back(thumbnail(image));
    }
    for (std::size_t first = 0; first < pictures.size(); ++first) {
        for (std::size_t second = first + 1; second < pictures.size(); ++second) {
            EXPECT_GT(meanDifference(thumbnails[first], thumbnails[second]), kSameImage)
                << pictures[first].fileName << " and " << pictures[second].fileName;
        }
    }
}

QString iconPath(int size) {
    return QStringLiteral(":/assets/icons/hicolor/%1x%1/apps/org.torvella.TorvellaII.png")
        .arg(size);
}

class PicturesAppIconTest : public testing::TestWithParam<int> {};

TEST_P(PicturesAppIconTest, IsAPngOfItsExactSizeSeeThroughAroundTheTile) {
    const int size = GetParam();
    const QImage icon = readAs(iconPath(size), "png");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(size, size));
    ASSERT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the corner outside the tile";
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << "the middle of the tile";
}

// "16 px" is 16Px.
std::string iconCaseName(const testing::TestParamInfo<int>& info) {
    return CaseName::Identifier(std::to_string(info.param) + " px");
}

INSTANTIATE_TEST_SUITE_P(EverySize, PicturesAppIconTest, testing::ValuesIn(GameArt::kIconSizes),
                         iconCaseName);

TEST(PicturesAppIconSetTest, HoldsNoSizeBesideTheListedOnes) {
    QStringList expected;
    for (const int size : GameArt::kIconSizes) {
        expected << QStringLiteral("%1x%1").arg(size);
    }
    expected.sort();
    EXPECT_EQ(QDir(QStringLiteral(":/assets/icons/hicolor"))
                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              expected);
}

}  // namespace
