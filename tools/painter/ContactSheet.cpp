// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/ContactSheet.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <climits>

namespace torvella::painter {

namespace {

constexpr int kSheetWidth = 1920;
constexpr int kMargin = 24;
constexpr int kGap = 20;
constexpr int kCaption = 40;
constexpr int kTitle = 40;
constexpr int kMinimumCell = 200;
constexpr int kLightPanelLargest = 64;
const QColor kLightPanel(226, 230, 234);
const QColor kLightPanelText(30, 36, 44);

}  // namespace

// Place's height ends with kMargin. iconsTop swaps that margin for a gap, so the icon title sits
// kGap below the last picture row. For example, a height of 1000 gives iconsTop 996 and a final
// height of 996 + 40 + icon row + 24.
QImage ContactSheet::Compose(const std::vector<SheetEntry>& entries,
                             const std::vector<QImage>& icons) {
    QSize sheetSize;
    const std::vector<Placement> placements = Place(entries, sheetSize);
    const int iconsTop = sheetSize.height() - kMargin + kGap;
    sheetSize.rheight() += kGap - kMargin + kTitle + IconRowHeight(icons) + kMargin;
    QImage sheet(sheetSize, QImage::Format_RGB32);
    sheet.fill(QColor(14, 20, 30));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor(220, 230, 240));
    painter.setFont(QFont(QStringLiteral("Open Sans"), 16, QFont::Bold));
    painter.drawText(QRect(kMargin, 0, sheetSize.width(), kTitle), Qt::AlignVCenter,
                     QStringLiteral("TORVELLA II - pictures"));
    painter.setFont(QFont(QStringLiteral("Open Sans"), 10));
    for (const Placement& placement : placements) {
        const QImage& image = placement.entry->image;
        painter.drawImage(placement.topLeft, image);
        // The caption is at least kMinimumCell wide, the same minimum cell width Place uses, so
        // narrow pictures still have room for their name.
        const QRect caption(placement.topLeft.x(), placement.topLeft.y() + image.height() + 2,
                            std::max(image.width(), kMinimumCell), kCaption);
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("%1\n%2 x %3")
                             .arg(placement.entry->fileName)
                             .arg(image.width())
                             .arg(image.height()));
    }
    DrawIcons(painter, icons, iconsTop);
    return sheet;
}

// This is the tallest icon plus a caption line. With no icons it is just kCaption.
int ContactSheet::IconRowHeight(const std::vector<QImage>& icons) {
    int tallest = 0;
    for (const QImage& icon : icons) {
        tallest = std::max(tallest, icon.height());
    }
    return tallest + kCaption;
}

// The baseline is the bottom of the tallest icon; every icon stands on it. The first row draws all
// icons and returns where it ends. The light panel starts there, reaches kLightPanelLargest plus a
// gap above the baseline, and spans the small icons plus one gap of padding. The pen is left set
// to the dark panel text colour afterwards.
void ContactSheet::DrawIcons(QPainter& painter, const std::vector<QImage>& icons, int top) {
    painter.setFont(QFont(QStringLiteral("Open Sans"), 16, QFont::Bold));
    painter.drawText(QRect(kMargin, top, kSheetWidth, kTitle), Qt::AlignVCenter,
                     QStringLiteral("application icon"));
    painter.setFont(QFont(QStringLiteral("Open Sans"), 10));
    const int baseline = top + kTitle + IconRowHeight(icons) - kCaption;
    const int panelLeft = DrawIconRow(painter, icons, QPoint(kMargin, baseline), INT_MAX);
    const int panelTop = baseline - kLightPanelLargest - kGap;
    const int panelWidth = kGap + IconRowWidth(icons, kLightPanelLargest);
    painter.fillRect(QRect(panelLeft, panelTop, panelWidth, baseline + kCaption - panelTop),
                     kLightPanel);
    painter.setPen(kLightPanelText);
    DrawIconRow(painter, icons, QPoint(panelLeft + kGap, baseline), kLightPanelLargest);
}

// A cell is at least 2*kGap (40 px) wide, so the caption of a 16 px icon still fits.
int ContactSheet::IconCellWidth(const QImage& icon) {
    return std::max(icon.width(), 2 * kGap);
}

// This uses the same filter and advance as DrawIconRow, so it equals the distance that row moves
// x.
int ContactSheet::IconRowWidth(const std::vector<QImage>& icons, int largest) {
    int width = 0;
    for (const QImage& icon : icons) {
        if (icon.width() <= largest) {
            width += IconCellWidth(icon) + kGap;
        }
    }
    return width;
}

// The returned x includes the trailing gap after the last drawn icon. If every icon is skipped, it
// returns the starting x.
int ContactSheet::DrawIconRow(QPainter& painter, const std::vector<QImage>& icons,
                              QPoint bottomLeft, int largest) {
    int x = bottomLeft.x();
    for (const QImage& icon : icons) {
        if (icon.width() > largest) {
            continue;
        }
        painter.drawImage(QPoint(x, bottomLeft.y() - icon.height()), icon);
        painter.drawText(QRect(x, bottomLeft.y() + 2, IconCellWidth(icon), kCaption),
                         Qt::AlignLeft | Qt::AlignTop, QString::number(icon.width()));
        x += IconCellWidth(icon) + kGap;
    }
    return x;
}

// The placements point into `entries`, so they are valid only while that vector is alive and
// unchanged.
std::vector<ContactSheet::Placement> ContactSheet::Place(const std::vector<SheetEntry>& entries,
                                                         QSize& sheetSize) {
    std::vector<Placement> placements;
    int x = kMargin;
    int y = kTitle;
    int rowHeight = 0;
    int widest = 0;
    for (const SheetEntry& entry : entries) {
        const int cellWidth = std::max(entry.image.width(), kMinimumCell);
        // A row wraps when the cell would cross the right margin, but never while the row is
        // empty, so an over-wide picture still gets a row of its own. For example, two 900 px
        // pictures share a row: 944 + 900 = 1844 ≤ 1896.
        if (x > kMargin && x + cellWidth > kSheetWidth - kMargin) {
            x = kMargin;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        placements.push_back({&entry, QPoint(x, y)});
        x += cellWidth + kGap;
        widest = std::max(widest, x);
        rowHeight = std::max(rowHeight, entry.image.height() + kCaption);
    }
    // `widest` is x after a trailing gap, so that gap is taken off and a margin added. For the two
    // 900 px pictures this gives 1864 - 20 + 24 = 1868.
    sheetSize = QSize(widest - kGap + kMargin, y + rowHeight + kMargin);
    return placements;
}

}  // namespace torvella::painter
