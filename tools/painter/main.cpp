// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the game's pictures into the assets folder and, when asked, the contact sheet:
//   torvella_painter <assets folder> [contact sheet .png]
// Run by hand when the art changes; the output is committed.

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>
#include <vector>

#include "painter/ContactSheet.h"
#include "painter/Gallery.h"

namespace {

constexpr int kJpegQuality = 90;

bool writeImage(const QImage& image, const QString& path, const QByteArray& format, int quality) {
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (writer.write(image)) {
        return true;
    }
    QTextStream(stderr) << "cannot write " << path << ": " << writer.errorString() << '\n';
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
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
    for (const auto& picture : torvella::painter::Gallery::pictures()) {
        QImage image = picture->render();
        if (!writeImage(image, assets.filePath(picture->fileName()), "jpeg", kJpegQuality)) {
            return 1;
        }
        rendered.push_back({picture->fileName(), std::move(image)});
    }
    if (arguments.size() == 3) {
        const QImage sheet = torvella::painter::ContactSheet::compose(rendered);
        if (!writeImage(sheet, arguments.at(2), "png", -1)) {
            return 1;
        }
    }
    return 0;
}
