// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/StageOverlay.h"

#include <QFontMetricsF>
#include <utility>

#include "forms/Appearance.h"
#include "forms/Twips.h"

namespace torvella::forms {
namespace {

// In logical pixels at scale 1; everything scales with the stage from there.
constexpr double kCaptionPixels = 64;
// The corner's words are drawn at 18 pixels against 64 for the veil's caption, so they stay small
// enough to sit in the bottom left corner.
constexpr double kCornerPixels = 18;
constexpr double kCornerMarginPixels = 8;
constexpr double kCornerPaddingPixels = 4;
// Alpha out of 255 for the black box behind the corner's words, so they stay readable over
// whatever the forms paint there.
constexpr int kCornerBackingAlpha = 170;

// The painter works in twips, so the pixel size is scaled by 15 to match: 64 pixels gives 960 and
// 18 gives 270. The words are bold whatever the face passed in.
QFont InTwips(QFont font, double pixels) {
    font.setPixelSize(static_cast<int>(pixels * Twips::kPerPixel));
    font.setBold(true);
    return font;
}

}  // namespace

StageOverlay::StageOverlay(QSizeF designTwips, const QFont& font, const Appearance& look)
    : design_(designTwips), font_(font), look_(look) {}

void StageOverlay::SetVeil(const QString& caption, std::function<void()> lift) {
    caption_ = caption;
    // An empty caption drops the handler as well, so Lift has nothing to call once the veil is
    // gone. A non-empty one keeps the handler it was given.
    lift_ = caption.isEmpty() ? std::function<void()>() : std::move(lift);
}

// A copy runs: lifting takes the veil away, and with it the stored handler.
void StageOverlay::Lift() const {
    // The copy is tested and called in place of lift_, so with no handler stored nothing is
    // called.
    if (const std::function<void()> lift = lift_) {
        lift();
    }
}

QFont StageOverlay::CornerFont() const {
    return InTwips(font_, kCornerPixels);
}

QRectF StageOverlay::CornerTwips() const {
    // With no corner text the box is empty, and Paint skips the corner in that case.
    if (cornerText_.isEmpty()) {
        return {};
    }
    const QFontMetricsF metrics(CornerFont());
    // Padding and margin are scaled from pixels to twips like the font: 4 pixels is 60 twips of
    // padding and 8 is 120 twips of margin.
    const double padding = kCornerPaddingPixels * Twips::kPerPixel;
    const double margin = kCornerMarginPixels * Twips::kPerPixel;
    // The box is the text's advance and height plus padding on both sides, so it is 120 twips
    // wider and 120 twips taller than the words.
    const QSizeF size(metrics.horizontalAdvance(cornerText_) + 2 * padding,
                      metrics.height() + 2 * padding);
    // The box's left edge sits a margin in from the left, and its bottom a margin above the design
    // height. For example, with a height of 9000 twips and a box 390 high, the top is 9000 - 120 -
    // 390 = 8490.
    return {QPointF(margin, design_.height() - margin - size.height()), size};
}

void StageOverlay::Paint(QPainter& painter) const {
    // The veil is painted first, so the corner's words lie on top of the dimmed area.
    if (Veiled()) {
        PaintVeil(painter);
    }
    if (!cornerText_.isEmpty()) {
        PaintCorner(painter);
    }
}

void StageOverlay::PaintVeil(QPainter& painter) const {
    const QRectF area(QPointF(0, 0), design_);
    // The whole design area is darkened by the alpha the appearance gives, and the caption is
    // centred over it.
    painter.fillRect(area, QColor(0, 0, 0, look_.VeilAlpha()));
    painter.setFont(InTwips(font_, kCaptionPixels));
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter, caption_);
}

void StageOverlay::PaintCorner(QPainter& painter) const {
    // The box comes from CornerTwips, so the painted backing and the reported rectangle are the
    // same.
    const QRectF box = CornerTwips();
    painter.fillRect(box, QColor(0, 0, 0, kCornerBackingAlpha));
    painter.setFont(CornerFont());
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, cornerText_);
}

}  // namespace torvella::forms
