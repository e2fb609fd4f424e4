// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows load these pictures by name and lay them out at their pixel sizes; a missing,
// misnamed, unreadable, resized or duplicated picture shows up in the game as a hole or a
// wrong picture, so each is checked here straight from the compiled-in resource. Each also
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

#include "tests/CaseName.h"

namespace {

struct ExpectedPicture {
    const char* what;
    const char* fileName;
    QSize size;
};

const std::vector<ExpectedPicture>& expectedPictures() {
    static const std::vector<ExpectedPicture> pictures = {
        {"overview cons center", "overview-cons-center.jpg", QSize(270, 418)},
        {"overview ress center", "overview-ress-center.jpg", QSize(640, 480)},
        {"ressource ress 0", "ressource-ress-0.jpg", QSize(640, 480)},
        {"ressource ress 1", "ressource-ress-1.jpg", QSize(815, 522)},
        {"ressource ress 2", "ressource-ress-2.jpg", QSize(640, 480)},
        {"ressource ress 3", "ressource-ress-3.jpg", QSize(234, 250)},
        {"ressource anemon", "ressource-anemon.jpg", QSize(640, 427)},
        {"construction building 1", "construction-building-1.jpg", QSize(499, 323)},
        {"construction building 2", "construction-building-2.jpg", QSize(272, 420)},
        {"construction building 3", "construction-building-3.jpg", QSize(510, 332)},
        {"construction building 4", "construction-building-4.jpg", QSize(235, 367)},
        {"construction building 5", "construction-building-5.jpg", QSize(237, 360)},
        {"construction building 6", "construction-building-6.jpg", QSize(265, 418)},
        {"construction building 7", "construction-building-7.jpg", QSize(237, 366)},
    };
    return pictures;
}

// Mean grey-level difference of the thumbnails below which two pictures count as the same.
constexpr double kSameImage = 6.0;

QString resourcePath(const char* fileName) {
    return QStringLiteral(":/assets/") + QString::fromLatin1(fileName);
}

QString doubledName(const char* fileName) {
    QString name = QString::fromLatin1(fileName);
    return name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

QImage decode(const char* fileName) {
    QImageReader reader(resourcePath(fileName));
    return reader.read();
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

void PrintTo(const ExpectedPicture& picture, std::ostream* out) {
    *out << picture.fileName;
}

class PicturesTest : public testing::TestWithParam<ExpectedPicture> {};

TEST_P(PicturesTest, IsAJpegOfItsExactSizeInTheResource) {
    const ExpectedPicture& expected = GetParam();
    QImageReader reader(resourcePath(expected.fileName));
    ASSERT_TRUE(reader.canRead()) << expected.fileName << ": "
                                  << reader.errorString().toStdString();
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), expected.size);
}

TEST_P(PicturesTest, ComesAtTwiceItsSizeAsTheSamePicture) {
    const ExpectedPicture& expected = GetParam();
    const QImage doubled =
        readAs(QStringLiteral(":/assets/") + doubledName(expected.fileName), "jpeg");
    ASSERT_FALSE(doubled.isNull());
    EXPECT_EQ(doubled.size(), expected.size * 2);
    const QImage single = decode(expected.fileName);
    ASSERT_FALSE(single.isNull());
    EXPECT_LT(meanDifference(thumbnail(single), thumbnail(doubled)), kSameImage);
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, PicturesTest, testing::ValuesIn(expectedPictures()),
                         torvella::tests::CaseName());

TEST(PicturesSetTest, HoldsNoPictureBesideTheExpectedOnes) {
    QStringList expected;
    for (const ExpectedPicture& picture : expectedPictures()) {
        expected << QString::fromLatin1(picture.fileName) << doubledName(picture.fileName);
    }
    expected.sort();
    EXPECT_EQ(QDir(QStringLiteral(":/assets")).entryList(QDir::Files, QDir::Name), expected);
}

TEST(PicturesSetTest, NoTwoPicturesShowTheSameImage) {
    const std::vector<ExpectedPicture>& pictures = expectedPictures();
    std::vector<QImage> thumbnails;
    for (const ExpectedPicture& picture : pictures) {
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

struct IconSize {
    const char* what;
    int size;
};

class PicturesAppIconTest : public testing::TestWithParam<IconSize> {};

TEST_P(PicturesAppIconTest, IsAPngOfItsExactSizeSeeThroughAroundTheTile) {
    const int size = GetParam().size;
    const QString path =
        QStringLiteral(":/assets/icons/hicolor/%1x%1/apps/org.torvella.TorvellaII.png").arg(size);
    const QImage icon = readAs(path, "png");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(size, size));
    ASSERT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the corner outside the tile";
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << "the middle of the tile";
}

INSTANTIATE_TEST_SUITE_P(EverySize, PicturesAppIconTest,
                         testing::Values(IconSize{"16 px", 16}, IconSize{"22 px", 22},
                                         IconSize{"24 px", 24}, IconSize{"32 px", 32},
                                         IconSize{"48 px", 48}, IconSize{"64 px", 64},
                                         IconSize{"128 px", 128}, IconSize{"256 px", 256},
                                         IconSize{"512 px", 512}),
                         torvella::tests::CaseName());

}  // namespace
