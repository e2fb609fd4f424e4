// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <string_view>

#include "painter/Anemone.h"
#include "painter/ClownfishPicture.h"
#include "painter/FishPainter.h"
#include "painter/Palette.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

// The simple drawing is laid out on a 32 by 32 grid and every edge is rounded to whole
// pixels, so that at 16 pixels each shape still covers whole pixels instead of blurring.
class PixelGrid {
  public:
    // One grid unit in pixels: 24 pixels give 0.75.
    explicit PixelGrid(int size) : unit_(size / 32.0) {}

    double Edge(double gridLine) const { return std::round(gridLine * unit_); }
    // Each corner is rounded on its own, so two boxes of the same grid width can differ by a
    // pixel.
    QRectF Box(double left, double top, double right, double bottom) const {
        return {QPointF(Edge(left), Edge(top)), QPointF(Edge(right), Edge(bottom))};
    }
    // The outline never drops below one pixel. At 16 pixels the unit is 0.5, which rounds to 1.
    double Outline() const { return std::max(1.0, std::round(unit_)); }

  private:
    double unit_;
};

const QColor kOutline(24, 10, 8);
const QColor kOrange(242, 104, 14);
const QColor kWhite(252, 252, 248);
const QColor kEye(8, 8, 8);
const QColor kTentacle(150, 56, 170);
const QColor kTentacleTip(246, 150, 226);

// At 16 pixels no drawing rule keeps the eye, the bands and the tentacles apart, so that size
// is set pixel by pixel: K outline, O orange, W white, E eye, P tentacle, p its shaded foot,
// T tentacle tip; a dot leaves the water showing.
constexpr std::array<std::string_view, 16> kSixteen = {
    "................",  //
    "................",  //
    ".......KKKKK....",  //
    "......KOWWOOK...",  //
    ".KK..KOOWWOWWK..",  //
    ".KOKKOOOWWOWWOK.",  //
    ".KOOOOOOWWOWWEOK",  //
    ".KOOOOOOWWOWWOOK",  //
    ".KOKKOOOWWOWWOK.",  //
    ".KK..KOOWWOWWK..",  //
    "......KOWWOOK...",  //
    ".T.....KKKKK...T",  //
    "TPT..T.....T..TP",  //
    ".P..TP.T.T.PT.P.",  //
    ".PP.P.TPTPT.P.PP",  //
    "pPPpPpPPPPPpPpPP",  //
};

// Any key not listed, the dot included, gives transparent, which paintSixteen skips.
QColor sixteenColour(char key) {
    switch (key) {
        case 'K':
            return kOutline;
        case 'O':
            return kOrange;
        case 'W':
            return kWhite;
        case 'E':
            return kEye;
        case 'P':
            return kTentacle;
        case 'p':
            return Palette::Shade(kTentacle, 0.3);
        case 'T':
            return kTentacleTip;
        default:
            return Qt::transparent;
    }
}

// Each character fills one pixel, with rows as y and characters as x. This relies on an unscaled
// painter on a 16-pixel image. Transparent cells are skipped so the water painted before shows
// through, still within the tile clip.
void paintSixteen(QPainter& painter) {
    for (int y = 0; y < static_cast<int>(kSixteen.size()); ++y) {
        for (int x = 0; x < static_cast<int>(kSixteen[y].size()); ++x) {
            const QColor colour = sixteenColour(kSixteen[y][x]);
            if (colour.alpha() > 0) {
                painter.fillRect(QRect(x, y, 1, 1), colour);
            }
        }
    }
}

QPainterPath tileShape(const QRectF& area) {
    QPainterPath tile;
    // The corner radius is 22% of each side; the rich icon's 488 tile gets about 107.
    tile.addRoundedRect(area, area.width() * 0.22, area.height() * 0.22);
    return tile;
}

void fillWater(QPainter& painter, const QRectF& area) {
    const WaterTones tones = Palette::OpenWater();
    QLinearGradient depth(area.topLeft(), area.bottomLeft());
    depth.setColorAt(0.0, tones.surface);
    depth.setColorAt(0.55, tones.middle);
    // The bottom colour is a mix of the middle and deep tones.
    depth.setColorAt(1.0, Palette::Mix(tones.middle, tones.deep, 0.6));
    painter.fillRect(area, depth);
}

// An outlined shape: the dark outline is the shape itself, the colour the shape shrunk by one
// outline width, so the outline stays a whole pixel wide at every size.
void outlinedEllipse(QPainter& painter, const QRectF& box, double outline, const QColor& fill) {
    // This draws with whatever pen is current; every caller sets Qt::NoPen first, so only the two
    // fills show.
    painter.setBrush(kOutline);
    painter.drawEllipse(box);
    painter.setBrush(fill);
    painter.drawEllipse(box.adjusted(outline, outline, -outline, -outline));
}

// A few stalks with round pink tips and water between them read as tentacles; packed closer
// they merge into a band.
void simpleAnemone(QPainter& painter, const PixelGrid& grid) {
    struct Stalk {
        double baseX;
        double tipX;
        double tipY;
    };
    constexpr std::array<Stalk, 7> kStalks = {{{-1, 2, 22},
                                               {5, 7, 27},
                                               {9, 12, 25},
                                               {15, 17, 27},
                                               {21, 21, 25},
                                               {26, 25, 27},
                                               {32, 30, 22}}};
    const double width = grid.Edge(3);
    for (const Stalk& stalk : kStalks) {
        const QPointF tip(grid.Edge(stalk.tipX), grid.Edge(stalk.tipY));
        painter.setPen(QPen(kTentacle, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(grid.Edge(stalk.baseX), grid.Edge(33)), tip);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kTentacleTip);
        painter.drawEllipse(tip, width * 0.75, width * 0.75);
    }
}

void simpleFish(QPainter& painter, const PixelGrid& grid) {
    const double outline = grid.Outline();
    QPainterPath tail;
    tail.moveTo(grid.Edge(10), grid.Edge(12));
    tail.lineTo(grid.Edge(3), grid.Edge(7));
    tail.quadTo(grid.Edge(1), grid.Edge(14), grid.Edge(3), grid.Edge(21));
    tail.lineTo(grid.Edge(10), grid.Edge(16));
    tail.closeSubpath();
    // The tail gets a stroke twice the outline width, since half of a stroke lies inside the
    // shape. The body ellipse is drawn after it and covers the join at x 10.
    painter.setPen(QPen(kOutline, outline * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kOrange);
    painter.drawPath(tail);
    painter.setPen(Qt::NoPen);
    const QRectF body = grid.Box(6, 5, 31, 23);
    outlinedEllipse(painter, body, outline, kOrange);
    QPainterPath inside;
    // The shrunk ellipse is the orange fill, so clipping to it keeps the full-height white bands
    // from crossing the dark outline.
    inside.addEllipse(body.adjusted(outline, outline, -outline, -outline));
    painter.save();
    // IntersectClip keeps the tile clip from PaintSimple as well. The restore brings back the tile
    // clip alone before the eye is drawn.
    painter.setClipPath(inside, Qt::IntersectClip);
    painter.setBrush(kWhite);
    painter.drawRect(grid.Box(18, 0, 22, 32));
    painter.drawRect(grid.Box(10, 0, 14, 32));
    painter.restore();
    painter.setBrush(kOutline);
    painter.drawEllipse(grid.Box(24, 10, 27, 13));
}

void paintLightShafts(QPainter& painter) {
    painter.save();
    // Plus adds the shafts to the water as light. The save and restore return the painter to
    // normal composition.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    // Each shaft is 50 units wide at the top, from foot+120 to foot+170, and 80 at y 420, from
    // foot-40 to foot+40, so it slants down to the left. Its alpha fades from 0.22 to nothing.
    for (const double foot : {40.0, 210.0, 380.0}) {
        QPainterPath shaft;
        shaft.moveTo(foot + 120, 0);
        shaft.lineTo(foot + 170, 0);
        shaft.lineTo(foot + 40, 420);
        shaft.lineTo(foot - 40, 420);
        shaft.closeSubpath();
        QLinearGradient fade(0, 0, 0, 420);
        fade.setColorAt(0.0, Palette::Alpha(Palette::LightShaft(), 0.22));
        fade.setColorAt(1.0, Palette::Alpha(Palette::LightShaft(), 0.0));
        painter.fillPath(shaft, fade);
    }
    painter.restore();
}

void paintBubbles(QPainter& painter) {
    painter.setPen(QPen(Palette::Alpha(Palette::Particle(), 0.85), 5));
    painter.setBrush(Palette::Alpha(Palette::Particle(), 0.18));
    // The three bubbles shrink as they rise. The pen is reset afterwards so later fills have no
    // outline.
    painter.drawEllipse(QPointF(420, 150), 16, 16);
    painter.drawEllipse(QPointF(440, 96), 11, 11);
    painter.drawEllipse(QPointF(428, 56), 7, 7);
    painter.setPen(Qt::NoPen);
}

void paintRim(QPainter& painter, const QPainterPath& tile) {
    QLinearGradient rim(0, 0, 0, 512);
    rim.setColorAt(0.0, Palette::Alpha(Palette::LightShaft(), 0.7));
    rim.setColorAt(0.5, Palette::Alpha(Palette::LightShaft(), 0.1));
    rim.setColorAt(1.0, Palette::Alpha(Palette::Shadow(), 0.6));
    // The 10-unit pen is centred on the tile's edge. Half of it falls outside, which only shows
    // because PaintRich turns clipping off first.
    painter.strokePath(tile, QPen(QBrush(rim), 10));
}

}  // namespace

QString AppIcon::FileName(int size) {
    // Both %1 take the size: 48 gives icons/hicolor/48x48/apps/org.torvella.TorvellaII.png.
    return QStringLiteral("icons/hicolor/%1x%1/apps/org.torvella.TorvellaII.png").arg(size);
}

QImage AppIcon::Render(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Sizes up to 32 get the plain drawing; 33 and up get the rich one.
    if (size <= kLargestSimple) {
        PaintSimple(painter, size);
    } else {
        PaintRich(painter, size);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void AppIcon::PaintSimple(QPainter& painter, int size) {
    const QRectF area(0, 0, size, size);
    painter.setClipPath(tileShape(area));
    fillWater(painter, area);
    // Only exactly 16 pixels uses the hand-set table, and it returns before any grid shape is
    // drawn.
    if (size == static_cast<int>(kSixteen.size())) {
        paintSixteen(painter);
        return;
    }
    const PixelGrid grid(size);
    simpleAnemone(painter, grid);
    simpleFish(painter, grid);
}

// Drawn on a 512 grid whatever the size, from a random stream of its own, so every large size
// shows the same tentacles in the same places.
void AppIcon::PaintRich(QPainter& painter, int size) {
    // All later coordinates are in 512 units. The tile is inset by 12 so the outer half of the rim
    // stroke stays inside the image.
    painter.scale(size / 512.0, size / 512.0);
    const QPainterPath tile = tileShape(QRectF(12, 12, 488, 488));
    painter.setClipPath(tile);
    fillWater(painter, QRectF(0, 0, 512, 512));
    paintLightShafts(painter);
    // The seed depends on a fixed name, not on the size.
    Random random = Random::ForName("org.torvella.TorvellaII");
    Anemone anemone(painter, random);
    const QColor purple(186, 92, 220);
    const QColor stem(216, 184, 146);
    const WaterTones tones = Palette::OpenWater();
    // Beds are painted back to front. The first is mixed toward the middle water tone so it reads
    // as farther off. A dark gradient from y 340 then deepens the floor, then comes the middle bed
    // and the fish. The front bed is drawn last and covers the fish's lower part.
    anemone.Bed(
        QRectF(-20, 300, 552, 80), 36, 110,
        {Palette::Mix(stem, tones.middle, 0.5), Palette::Mix(purple, tones.middle, 0.4), 0.25});
    QLinearGradient column(0, 340, 0, 512);
    column.setColorAt(0.0, Palette::Alpha(QColor(60, 40, 34), 0.0));
    column.setColorAt(0.6, Palette::Alpha(QColor(60, 40, 34), 0.85));
    column.setColorAt(1.0, QColor(30, 20, 20));
    painter.fillRect(QRectF(0, 340, 512, 172), column);
    anemone.Bed(QRectF(-20, 350, 552, 90), 40, 130, {Palette::Shade(stem, 0.15), purple, 0.3});
    FishPainter(painter).Paint(ClownfishPicture::Look(), {QPointF(262, 228), 340, -8, false});
    anemone.Bed(QRectF(-20, 440, 552, 80), 18, 150, {stem, Palette::Light(purple, 0.1), 0.35});
    paintBubbles(painter);
    // Clipping goes off here so the rim's outer half can show.
    painter.setClipping(false);
    paintRim(painter, tile);
}

}  // namespace torvella::painter
