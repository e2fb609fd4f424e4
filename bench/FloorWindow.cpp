// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/FloorWindow.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include "assets/GameArt.h"

namespace torvella::bench {
namespace {

// The title window's 7080 x 6075 twips at 15 twips a pixel.
constexpr QSize kTitleSize{472, 405};

// The size is set in pixels rather than points, so the text fits the window's fixed pixel layout
// at any screen resolution.
QFont PixelFont(const char* family, int pixels) {
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

FloorWindow::FloorWindow()
    : picture_(QStringLiteral(":/assets/") + QString::fromLatin1(GameArt::kConsCenter.fileName)) {
    setWindowTitle(QStringLiteral("TORVELLA II"));
    // A fixed size keeps every frame the same area as the title window, so each repaint costs the
    // same.
    setFixedSize(kTitleSize);
}

void FloorWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The order of drawing sets the layers: the background colour goes first, then the picture
    // from the top-left corner, then both lines of text over it.
    painter.fillRect(rect(), QColor(0, 0, 64));
    painter.drawImage(QPoint(0, 0), picture_);
    painter.setFont(PixelFont("intimacy", 64));
    painter.setPen(QColor(0, 0, 255));
    // The title is centred across its box, while NEW GAME below is left-aligned in its own box.
    painter.drawText(QRect(8, 48, 449, 60), Qt::AlignHCenter, QStringLiteral("TORVELLA II"));
    painter.setFont(PixelFont("intimacy", 32));
    painter.setPen(QColor(192, 192, 255));
    painter.drawText(QRect(136, 208, 198, 29), Qt::AlignLeft, QStringLiteral("NEW GAME"));
}

}  // namespace torvella::bench
