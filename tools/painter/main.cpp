// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the game's pictures, each also at twice its size as name@2x.jpg for high-density
// screens, and the application icon into the assets folder and, when asked, the contact sheet:
//   torvella_painter <assets folder> [contact sheet .png]
// Run by hand when the art changes; the output is committed.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>
#include <vector>

#include "assets/GameArt.h"
#include "painter/AppIcon.h"
#include "painter/ContactSheet.h"
#include "painter/Gallery.h"

namespace {

constexpr int kJpegQuality = 90;

// Quality -1 leaves Qt's default for the format. On failure it reports the path and the writer's
// reason on stderr and returns false.
bool writeImage(const QImage& image, const QString& path, const QByteArray& format, int quality) {
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (writer.write(image)) {
        return true;
    }
    QTextStream(stderr) << "cannot write " << path << ": " << writer.errorString() << '\n';
    return false;
}

// Renders, writes and collects one icon per size, stopping at the first failure; icons already
// written stay on disk.
bool writeIcons(const QDir& assets, std::vector<QImage>& icons) {
    for (const int size : torvella::GameArt::kIconSizes) {
        QImage icon = torvella::painter::AppIcon::Render(size);
        const QString path = assets.filePath(torvella::painter::AppIcon::FileName(size));
        const QString folder = QFileInfo(path).path();
        // mkpath succeeds when the folder already exists, so only a real failure stops here.
        if (!QDir().mkpath(folder)) {
            QTextStream(stderr) << "cannot create " << folder << '\n';
            return false;
        }
        if (!writeImage(icon, path, "png", -1)) {
            return false;
        }
        // Kept for the contact sheet.
        icons.push_back(std::move(icon));
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The offscreen platform lets the painter run with no display; a value already set is left
    // alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // Exit code 2 marks a usage error, 1 a failed write.
    if (arguments.size() < 2 || arguments.size() > 3) {
        QTextStream(stderr) << "usage: torvella_painter <assets folder> [contact sheet .png]\n";
        return 2;
    }
    const QDir assets(arguments.at(1));
    if (!assets.exists()) {
        QTextStream(stderr) << "no such folder: " << arguments.at(1) << '\n';
        return 2;
    }
    std::vector<torvella::painter::SheetEntry> rendered;
    // Each picture is written at its own size and at twice it; the first failed write ends the run
    // with code 1, leaving earlier files in place.
    for (const auto& picture : torvella::painter::Gallery::Pictures()) {
        QImage image = picture->Render();
        if (!writeImage(image, assets.filePath(picture->FileName()), "jpeg", kJpegQuality)) {
            return 1;
        }
        const QImage doubled = picture->Render(2);
        if (!writeImage(doubled, assets.filePath(picture->FileName(2)), "jpeg", kJpegQuality)) {
            return 1;
        }
        // Only the single-size image goes to the contact sheet, moved in once both writes are
        // done.
        rendered.push_back({picture->FileName(), std::move(image)});
    }
    std::vector<QImage> icons;
    if (!writeIcons(assets, icons)) {
        return 1;
    }
    // Icons are always written; the sheet only when a third argument names it.
    if (arguments.size() == 3) {
        const QImage sheet = torvella::painter::ContactSheet::Compose(rendered, icons);
        if (!writeImage(sheet, arguments.at(2), "png", -1)) {
            return 1;
        }
    }
    return 0;
}
