// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <vector>

class QPainter;

namespace torvella::painter {

// One rendered picture and the file name it ships under.
struct SheetEntry {
    QString fileName;
    QImage image;
};

// Lays the whole set out at full size with names and sizes, so one look reviews every picture,
// then the application icon at each of its sizes, the small ones once more on a light panel
// because a desktop may show them on either.
class ContactSheet {
  public:
    static QImage Compose(const std::vector<SheetEntry>& entries, const std::vector<QImage>& icons);

  private:
    struct Placement {
        const SheetEntry* entry = nullptr;
        QPoint topLeft;
    };
    static std::vector<Placement> Place(const std::vector<SheetEntry>& entries, QSize& sheetSize);
    static int IconRowHeight(const std::vector<QImage>& icons);
    static void DrawIcons(QPainter& painter, const std::vector<QImage>& icons, int top);
    // Draws the icons no larger than `largest` side by side, captioned, standing on the
    // bottom-left point; returns where the row ends.
    static int DrawIconRow(QPainter& painter, const std::vector<QImage>& icons, QPoint bottomLeft,
                           int largest);
    static int IconRowWidth(const std::vector<QImage>& icons, int largest);
    static int IconCellWidth(const QImage& icon);
};

}  // namespace torvella::painter
