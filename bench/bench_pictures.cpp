// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the three game screens drawn at a stage scale of 1 and of 2: their
// sharpness on screen (the variance of the Laplacian of their grey levels, averaged over
// the pictures, and over the whole screens with their text), the same for the plain
// pictures upscaled to twice their size, and what the decoded pictures cost in memory. Runs on any
// platform, offscreen too; with QT_SCALE_FACTOR=2 the device pixel ratio doubles both scales.
//   bench_pictures

#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/CpuMeter.h"
#include "bench/GameApplication.h"
#include "bench/GamePlayer.h"
#include "forms/Image.h"
#include "forms/Runtime.h"
#include "forms/Stage.h"
#include "rules/ManualAlarm.h"
#include "session/Game.h"
#include "startup/ClockSeededRandom.h"
#include "windows/Overview.h"
#include "windows/Titre.h"

namespace {

using torvella::forms::Form;
using torvella::forms::Image;
using torvella::forms::PictureStore;
using torvella::forms::Stage;

double LaplacianVariance(const QImage& picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    double squares = 0;
    long count = 0;
    for (int y = 1; y + 1 < grey.height(); ++y) {
        const uchar* above = grey.constScanLine(y - 1);
        const uchar* row = grey.constScanLine(y);
        const uchar* below = grey.constScanLine(y + 1);
        for (int x = 1; x + 1 < grey.width(); ++x) {
            const double laplacian = 4.0 * row[x] - row[x - 1] - row[x + 1] - above[x] - below[x];
            sum += laplacian;
            squares += laplacian * laplacian;
            ++count;
        }
    }
    if (count == 0) {
        return 0;
    }
    const double mean = sum / static_cast<double>(count);
    return squares / static_cast<double>(count) - mean * mean;
}

struct Figures {
    double onScreen = 0;
    double upscaled = 0;
    double wholeScreens = 0;
    int pictures = 0;
    int screens = 0;
};

// The shown pictures of a form, as the stage paints them now, one pixel inside their
// edges, and the whole screen with its text.
void MeasureForm(Form& form, Stage& stage, PictureStore& store, Figures& figures,
                 QHash<qint64, std::uint32_t>& seen) {
    const QImage screen = stage.grab().toImage();
    figures.wholeScreens += LaplacianVariance(screen);
    ++figures.screens;
    const double ratio = screen.devicePixelRatio();
    for (const auto* control : form.Children()) {
        const auto* image = dynamic_cast<const Image*>(control);
        if (image == nullptr || !image->Shown() || image->Picture() == 0) {
            continue;
        }
        const QRectF logical =
            stage.ToPixels(image->RectInForm().translated(form.ClientTwips().topLeft()));
        const QRect device((logical.topLeft() * ratio).toPoint() + QPoint(1, 1),
                           (logical.bottomRight() * ratio).toPoint() - QPoint(2, 2));
        figures.onScreen += LaplacianVariance(screen.copy(device));
        const QImage& plain = store.Image(image->Picture());
        figures.upscaled += LaplacianVariance(
            plain.scaled(device.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        ++figures.pictures;
        seen.insert(plain.cacheKey(), image->Picture());
    }
}

int Measure() {
    torvella::ManualAlarm clock;
    torvella::forms::Runtime runtime([](int) {});
    torvella::ClockSeededRandom random;
    // A saved game of its own, so that the measure never touches the player's.
    const QTemporaryDir saveFolder;
    torvella::Game game(runtime, clock, random,
                        QFile::encodeName(saveFolder.filePath(QStringLiteral("saved-game.json"))));
    game.Start();
    auto& titre = runtime.Forms().Get<torvella::Titre>("Titre");
    torvella::bench::GamePlayer::Click(titre.EtiNew);
    Stage& stage = game.GameStage();
    PictureStore& store = runtime.Pictures();
    auto& overview = runtime.Forms().Get<torvella::Overview>("Overview");

    const std::vector<const char*> screens{"Overview", "Construction", "Ressource"};
    QHash<qint64, std::uint32_t> seen;  // one handle of each distinct picture
    auto measureAt = [&](double scale, Figures& figures) {
        stage.resize(static_cast<int>(1024 * scale), static_cast<int>(768 * scale));
        Form* shown = &overview;
        for (const char* name : screens) {
            Form& form = runtime.Forms().Get(name);
            runtime.Dispatch([shown, &form] {
                shown->Hide();
                form.Show();
            });
            shown = &form;
            MeasureForm(form, stage, store, figures, seen);
        }
    };
    Figures atOne;
    Figures atTwo;
    measureAt(1, atOne);
    const long rssAtOne = torvella::bench::CpuMeter::PeakRssKb();
    const int doubledAtOne = store.DoubledDecoded();
    measureAt(2, atTwo);
    const long rssAtTwo = torvella::bench::CpuMeter::PeakRssKb();
    // Counted once both passes are over, so that counting decodes nothing.
    qint64 plainBytes = 0;
    qint64 doubledBytes = 0;
    for (const std::uint32_t handle : seen) {
        const QImage& plain = store.Image(handle);
        plainBytes += plain.sizeInBytes();
        if (store.DoubledDecoded() > 0) {
            const QImage& doubled = store.Image(handle, 2);
            doubledBytes += doubled.cacheKey() == plain.cacheKey() ? 0 : doubled.sizeInBytes();
        }
    }
    if (atOne.pictures == 0 || atTwo.pictures != atOne.pictures) {
        std::fprintf(stderr, "bench_pictures: the screens showed no pictures\n");
        return 1;
    }
    std::printf("pictures=%d\n", atOne.pictures);
    std::printf("sharpness_scale1=%.0f\n", atOne.onScreen / atOne.pictures);
    std::printf("sharpness_scale2=%.0f\n", atTwo.onScreen / atTwo.pictures);
    std::printf("sharpness_scale2_plain_upscaled=%.0f\n", atTwo.upscaled / atTwo.pictures);
    std::printf("screen_sharpness_scale1=%.0f\n", atOne.wholeScreens / atOne.screens);
    std::printf("screen_sharpness_scale2=%.0f\n", atTwo.wholeScreens / atTwo.screens);
    std::printf("doubled_decoded_at_scale1=%d\n", doubledAtOne);
    std::printf("doubled_decoded_at_scale2=%d\n", store.DoubledDecoded());
    std::printf("plain_pictures_kb=%lld\n", plainBytes / 1024);
    std::printf("doubled_pictures_kb=%lld\n", doubledBytes / 1024);
    std::printf("peak_rss_kb_scale1=%ld\npeak_rss_kb_scale2=%ld\n", rssAtOne, rssAtTwo);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const torvella::bench::GameApplication application(argc, argv);
    return Measure();
}
