// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/Wreck.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "painter/Palette.h"
#include "painter/Reef.h"
#include "painter/Surface.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

// Shared base for all rust: Hull uses scale 12 and Beam scale 8, and each caller then overrides
// some fields for its own shape.
SurfaceStyle rust(double scale) {
    SurfaceStyle style{QColor(58, 34, 30), QColor(150, 88, 58)};
    style.scale = scale;
    style.contrast = 1.3;
    style.topLight = 0.2;
    style.bottomShade = 0.6;
    return style;
}

// Overgrow picks from these with Below(5), so that count must match the number of entries here.
const QColor kGrowthColours[] = {QColor(236, 120, 170), QColor(250, 150, 60), QColor(200, 90, 200),
                                 QColor(250, 210, 90), QColor(120, 190, 120)};

}  // namespace

// Keeps references only, so the painter, generator and noise must outlive the Wreck.
Wreck::Wreck(QPainter& painter, Random& random, const Noise& noise)
    : painter_(painter), random_(random), noise_(noise) {}

// Fills the closed outline with rust stretched three times along x, then scores seams clipped to
// it; the returned path lets the caller encrust or light the same shape.
QPainterPath Wreck::Hull(const QPolygonF& outline, const QLineF& deck) {
    QPainterPath plating;
    plating.addPolygon(outline);
    plating.closeSubpath();
    SurfaceStyle style = rust(12.0);
    style.stretchX = 3.0;
    Surface::Fill(painter_, plating, noise_, style);
    Seams(plating, deck);
    return plating;
}

// Draws five strakes, 26, 52, 78, 104 and 130 pixels below the deck line. The clip is intersected
// with any clip already set, and save and restore undo it afterwards.
void Wreck::Seams(const QPainterPath& hull, const QLineF& deck) {
    painter_.save();
    painter_.setClipPath(hull, Qt::IntersectClip);
    const QPointF down(0, 1);
    for (int strake = 1; strake <= 5; ++strake) {
        const QPointF shift = down * (strake * 26.0);
        // The pen is set again for each strake because Rivets leaves it at NoPen.
        painter_.setPen(QPen(QColor(30, 16, 14, 120), 1.6));
        painter_.drawLine(deck.p1() + shift, deck.p2() + shift);
        painter_.setPen(QPen(QColor(190, 130, 100, 50), 1.0));
        painter_.drawLine(deck.p1() + shift + down, deck.p2() + shift + down);
        Rivets(deck.p1() + shift - down * 4, deck.p2() + shift - down * 4, 9.0);
    }
    painter_.restore();
}

void Wreck::Rivets(QPointF from, QPointF to, double spacing) {
    const QLineF line(from, to);
    painter_.setPen(Qt::NoPen);
    // One rivet every spacing along the line, starting at from: a 100-pixel line at spacing 9 gets
    // rivets at 0, 9, … 99, twelve in all. A zero-length line draws none, so the division below
    // never sees zero.
    for (double at = 0; at < line.length(); at += spacing) {
        const QPointF point = line.pointAt(at / line.length());
        // A light dot shifted up and left, then a darker one shifted down and right drawn over it.
        painter_.setBrush(QColor(200, 140, 100, 70));
        painter_.drawEllipse(point - QPointF(0.4, 0.4), 1.1, 1.1);
        painter_.setBrush(QColor(20, 10, 8, 110));
        painter_.drawEllipse(point + QPointF(0.5, 0.5), 1.0, 1.0);
    }
}

QPainterPath Wreck::Beam(QPointF from, QPointF to, double thickness) {
    const QLineF axis(from, to);
    // Unit perpendicular to the axis, scaled to half the thickness: from (0,0) to (10,0) at
    // thickness 20 gives (0,10), so the corners are (0,10), (10,10), (10,-10) and (0,-10). from
    // and to must differ, since the length divides.
    const QPointF across = QPointF(-axis.dy(), axis.dx()) / axis.length() * (thickness / 2);
    QPolygonF outline;
    outline << from + across << to + across << to - across << from - across;
    QPainterPath girder;
    girder.addPolygon(outline);
    girder.closeSubpath();
    SurfaceStyle style = rust(8.0);
    style.roundness = 0.7;
    style.topLight = 0.1;
    style.bottomShade = 0.3;
    Surface::Fill(painter_, girder, noise_, style);
    return girder;
}

void Wreck::Porthole(QPointF centre, double radius) {
    painter_.save();
    painter_.setPen(Qt::NoPen);
    QRadialGradient rim(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.5);
    rim.setColorAt(0.0, QColor(190, 140, 90));
    rim.setColorAt(1.0, QColor(60, 36, 24));
    painter_.setBrush(rim);
    // The rim, at 1.3 times the radius, is drawn first; the glass then covers its middle, leaving
    // a ring 0.3 radius wide, and the small pale ellipse up and left sits on the glass.
    painter_.drawEllipse(centre, radius * 1.3, radius * 1.3);
    QRadialGradient glass(centre + QPointF(radius * 0.2, radius * 0.2), radius);
    glass.setColorAt(0.0, QColor(8, 20, 30));
    glass.setColorAt(1.0, QColor(2, 6, 12));
    painter_.setBrush(glass);
    painter_.drawEllipse(centre, radius, radius);
    painter_.setBrush(QColor(160, 220, 240, 60));
    painter_.drawEllipse(centre - QPointF(radius * 0.35, radius * 0.35), radius * 0.3,
                         radius * 0.2);
    painter_.restore();
}

// A hole torn in the plating: dark inside, ribs showing, the torn rim catching the light.
void Wreck::Breach(const QRectF& where) {
    const QPainterPath hole = Reef::Blob(where, random_, 0.35, 14);
    QRadialGradient inside(where.center() - QPointF(0, where.height() * 0.2), where.width() * 0.6);
    inside.setColorAt(0.0, QColor(4, 10, 18));
    inside.setColorAt(1.0, QColor(24, 18, 20));
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(inside);
    painter_.drawPath(hole);
    // Clipping to the hole keeps the ribs inside it; they stand at 0.2, 0.5 and 0.8 of the width,
    // each leaning 5% of the width to the right.
    painter_.setClipPath(hole);
    painter_.setPen(QPen(QColor(70, 44, 36, 200), where.width() * 0.05));
    for (double along = 0.2; along < 1.0; along += 0.3) {
        const double x = where.left() + where.width() * along;
        painter_.drawLine(QPointF(x, where.top()),
                          QPointF(x + where.width() * 0.05, where.bottom()));
    }
    // All clipping is switched off here, not just the hole's clip, so the rim drawn 1.5 pixels
    // lower is not cut; restore brings back any clip the caller had.
    painter_.setClipping(false);
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(QPen(QColor(190, 120, 80, 140), 1.6));
    painter_.drawPath(hole.translated(0, 1.5));
    painter_.restore();
}

void Wreck::DeckEdge(const QLineF& deck) {
    painter_.save();
    painter_.setPen(QPen(QColor(200, 150, 110, 150), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(deck.p1() + QPointF(0, 1.5), deck.p2() + QPointF(0, 1.5));
    painter_.setPen(QPen(QColor(20, 10, 8, 120), 3.0, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(deck.p1() + QPointF(0, 5), deck.p2() + QPointF(0, 5));
    painter_.restore();
}

void Wreck::Rail(const QLineF& deck, double height) {
    painter_.save();
    const QColor iron(70, 44, 36);
    painter_.setPen(QPen(iron, 2.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF up(0, -height);
    // Fraction of the deck past which the rail is broken: posts beyond it are cut to 30 to 80% of
    // the height, and both top rails stop there.
    const double broken = random_.Between(0.55, 0.8);
    // Posts every 0.045 from 0.02, 22 in all with the last at 0.965; one extra random draw is
    // taken for each post past the break, so the number of draws depends on broken.
    for (double along = 0.02; along < 0.98; along += 0.045) {
        const QPointF foot = deck.pointAt(along);
        const double sag = along > broken ? random_.Between(0.3, 0.8) : 1.0;
        painter_.drawLine(foot, foot + up * sag);
    }
    painter_.setPen(QPen(iron, 2.6, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(deck.p1() + up, deck.pointAt(broken) + up);
    painter_.drawLine(deck.p1() + up * 0.5, deck.pointAt(broken) + up * 0.5);
    painter_.restore();
}

void Wreck::Overgrow(Reef& reef, const QLineF& edge, int count, double scale) {
    for (int index = 0; index < count; ++index) {
        // A random spot on the edge, pushed down by up to a fifth of scale; at scale 50 it moves
        // at most 10 pixels.
        const QPointF at =
            edge.pointAt(random_.Unit()) + QPointF(0, random_.Between(0.0, scale * 0.2));
        const QColor tone = kGrowthColours[random_.Below(5)];
        const double size = scale * random_.Between(0.5, 1.1);
        // Five kinds with equal chance; each kind scales size differently, and the algae case
        // ignores tone for its own green.
        switch (random_.Below(5)) {
            case 0:
                reef.SoftCoral(at, size, tone);
                break;
            case 1:
                reef.FanCoral(at, size * 1.2, tone);
                break;
            case 2:
                reef.TubeSponge(at, size * 0.6, size * 0.18, random_.Around(0.0, 0.2), tone);
                break;
            case 3:
                reef.BranchCoral(at, size, tone, random_.Around(0.0, 0.3));
                break;
            default:
                reef.AlgaeTuft(at, size * 0.4, QColor(120, 170, 90));
                break;
        }
    }
}

}  // namespace torvella::painter
