#include "FishPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "Palette.h"
#include "Random.h"

namespace torvella::painter {

namespace {

constexpr double kNose = 0.5;
constexpr double kPeduncle = -0.34;
constexpr double kTailTip = -0.52;

double halfDepth(const FishLook& look) {
    return look.depth / 2.0;
}

double tailHalfHeight(const FishLook& look) {
    return std::max(halfDepth(look) * 0.95, 0.13);
}

}  // namespace

FishPainter::FishPainter(QPainter& painter) : painter_(painter) {}

void FishPainter::paint(const FishLook& look, const FishPose& pose) {
    painter_.save();
    painter_.translate(pose.centre);
    painter_.rotate(pose.heading);
    painter_.scale(pose.facingLeft ? -pose.length : pose.length, pose.length);
    painter_.setPen(Qt::NoPen);
    const QPainterPath body = bodyPath(look);
    paintFins(look);
    paintBody(look, body);
    paintMarkings(look, body);
    paintModelling(look, body);
    paintFace(look);
    paintPennant(look);
    painter_.restore();
}

void FishPainter::school(const FishLook& look, const SchoolPlan& plan, Random& random) {
    struct Member {
        FishPose pose;
        double nearness;
    };
    std::vector<Member> members;
    members.reserve(static_cast<std::size_t>(plan.count));
    const QPointF centre = plan.area.center();
    for (int index = 0; index < plan.count; ++index) {
        const double spreadX = (random.unit() + random.unit() + random.unit() - 1.5) / 1.5;
        const double spreadY = (random.unit() + random.unit() + random.unit() - 1.5) / 1.5;
        const double nearness = random.unit();
        FishPose pose;
        pose.centre =
            centre + QPointF(spreadX * plan.area.width() / 2, spreadY * plan.area.height() / 2);
        pose.length = plan.length * (0.55 + 0.45 * nearness) * random.between(0.9, 1.1);
        pose.heading = plan.heading + random.around(0.0, 7.0);
        pose.facingLeft = plan.facingLeft;
        members.push_back({pose, nearness});
    }
    std::sort(members.begin(), members.end(), [](const Member& left, const Member& right) {
        return left.nearness < right.nearness;
    });
    for (const Member& member : members) {
        paint(fadedInto(look, plan.water, plan.farFade * (1.0 - member.nearness)), member.pose);
    }
}

FishLook FishPainter::fadedInto(const FishLook& look, const QColor& water, double amount) {
    FishLook faded = look;
    const auto fade = [&](QColor& color) {
        const int alpha = color.alpha();
        color = Palette::mix(color, water, amount);
        color.setAlpha(alpha);
    };
    fade(faded.back);
    fade(faded.belly);
    fade(faded.fin);
    fade(faded.finEdge);
    fade(faded.pennantColor);
    fade(faded.patch);
    for (FishBand& band : faded.bands) {
        fade(band.color);
        fade(band.edge);
    }
    for (FishStreak& streak : faded.streaks) {
        fade(streak.color);
    }
    faded.sheen *= 1.0 - amount;
    return faded;
}

QPainterPath FishPainter::bodyPath(const FishLook& look) {
    const double half = halfDepth(look);
    const double wrist = std::min(half * 0.3, 0.06);
    QPainterPath body;
    body.moveTo(kNose, 0.02);
    body.cubicTo(0.47, -half * 0.6, 0.3, -half, 0.06, -half);
    body.cubicTo(-0.16, -half, -0.27, -half * 0.45, kPeduncle, -wrist);
    body.lineTo(kPeduncle, wrist);
    body.cubicTo(-0.27, half * 0.45, -0.12, half * 0.95, 0.06, half * 0.95);
    body.cubicTo(0.3, half * 0.95, 0.47, half * 0.5, kNose, 0.02);
    body.closeSubpath();
    return body;
}

QPainterPath FishPainter::tailPath(const FishLook& look) {
    const double spread = tailHalfHeight(look);
    const double wrist = std::min(halfDepth(look) * 0.3, 0.06);
    QPainterPath tail;
    tail.moveTo(kPeduncle + 0.03, -wrist);
    switch (look.tail) {
        case FishTail::Forked:
            tail.quadTo(-0.42, -spread * 0.45, kTailTip, -spread);
            tail.quadTo(-0.44, 0.0, kTailTip, spread);
            tail.quadTo(-0.42, spread * 0.45, kPeduncle + 0.03, wrist);
            break;
        case FishTail::Rounded:
            tail.cubicTo(-0.42, -spread * 0.9, kTailTip - 0.02, -spread * 0.8, kTailTip, 0.0);
            tail.cubicTo(kTailTip - 0.02, spread * 0.8, -0.42, spread * 0.9, kPeduncle + 0.03,
                         wrist);
            break;
        case FishTail::Square:
            tail.quadTo(-0.42, -spread * 0.6, kTailTip, -spread * 0.85);
            tail.quadTo(-0.49, 0.0, kTailTip, spread * 0.85);
            tail.quadTo(-0.42, spread * 0.6, kPeduncle + 0.03, wrist);
            break;
    }
    tail.closeSubpath();
    return tail;
}

QPainterPath FishPainter::dorsalPath(const FishLook& look) {
    const double half = halfDepth(look);
    const double sail = look.dorsalSail;
    QPainterPath fin;
    fin.moveTo(0.2, -half * 0.92);
    fin.cubicTo(0.05, -half - 0.05 - sail * 0.9, -0.2, -half - 0.02 - sail, -0.33 - sail * 0.25,
                -half - sail * 0.9);
    fin.quadTo(-0.3, -half * 0.4, -0.3, -half * 0.3);
    fin.closeSubpath();
    return fin;
}

QPainterPath FishPainter::analPath(const FishLook& look) {
    const double half = halfDepth(look);
    const double sail = look.analSail;
    QPainterPath fin;
    fin.moveTo(0.02, half * 0.9);
    fin.cubicTo(-0.08, half + 0.03 + sail * 0.9, -0.22, half + sail, -0.32 - sail * 0.2,
                half + sail * 0.85);
    fin.quadTo(-0.3, half * 0.4, -0.3, half * 0.3);
    fin.closeSubpath();
    return fin;
}

void FishPainter::paintFins(const FishLook& look) {
    const double half = halfDepth(look);
    QLinearGradient finShade(0, -half - look.dorsalSail, 0, half + look.analSail);
    finShade.setColorAt(0.0, Palette::light(look.fin, 0.15));
    finShade.setColorAt(1.0, Palette::shade(look.fin, 0.25));
    QPen edge(look.finEdge, 0.012);
    edge.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(look.finEdge.alpha() > 0 ? edge : QPen(Qt::NoPen));
    painter_.setBrush(finShade);
    painter_.drawPath(tailPath(look));
    painter_.drawPath(dorsalPath(look));
    painter_.drawPath(analPath(look));
    painter_.setPen(Qt::NoPen);
}

void FishPainter::paintBody(const FishLook& look, const QPainterPath& body) {
    const double half = halfDepth(look);
    QLinearGradient skin(0, -half, 0, half);
    skin.setColorAt(0.0, look.back);
    skin.setColorAt(0.45, Palette::mix(look.back, look.belly, 0.6));
    skin.setColorAt(1.0, look.belly);
    painter_.setBrush(skin);
    painter_.drawPath(body);
}

void FishPainter::paintMarkings(const FishLook& look, const QPainterPath& body) {
    painter_.save();
    painter_.setClipPath(body, Qt::IntersectClip);
    const double half = halfDepth(look);
    for (const FishStreak& streak : look.streaks) {
        const double y = streak.offset * look.depth;
        painter_.setBrush(streak.color);
        painter_.drawRect(
            QRectF(-0.5, y - streak.thickness * half, 1.1, 2 * streak.thickness * half));
    }
    for (const FishBand& band : look.bands) {
        paintBand(look, band);
    }
    if (look.patch.alpha() > 0) {
        QRadialGradient glow(look.patchCentre, look.patchRadius);
        glow.setColorAt(0.0, look.patch);
        glow.setColorAt(0.7, look.patch);
        glow.setColorAt(1.0, Palette::alpha(look.patch, 0.0));
        painter_.setBrush(glow);
        painter_.drawEllipse(look.patchCentre, look.patchRadius, look.patchRadius);
    }
    painter_.restore();
}

void FishPainter::paintBand(const FishLook& look, const FishBand& band) {
    const double reach = halfDepth(look) + look.dorsalSail + 0.1;
    const double shift = band.slant * reach;
    QPainterPath strip;
    strip.moveTo(band.position - band.width / 2 + shift, -reach);
    strip.lineTo(band.position + band.width / 2 + shift, -reach);
    strip.lineTo(band.position + band.width / 2 - shift, reach);
    strip.lineTo(band.position - band.width / 2 - shift, reach);
    strip.closeSubpath();
    painter_.setPen(band.edge.alpha() > 0 ? QPen(band.edge, band.edgeWidth) : QPen(Qt::NoPen));
    painter_.setBrush(band.color);
    painter_.drawPath(strip);
    painter_.setPen(Qt::NoPen);
}

void FishPainter::paintModelling(const FishLook& look, const QPainterPath& body) {
    const double half = halfDepth(look);
    QLinearGradient round(0, -half, 0, half);
    round.setColorAt(0.0, QColor(255, 255, 255, static_cast<int>(90 * look.sheen)));
    round.setColorAt(0.35, QColor(255, 255, 255, 0));
    round.setColorAt(0.7, QColor(0, 10, 30, 0));
    round.setColorAt(1.0, QColor(0, 10, 30, 110));
    painter_.setBrush(round);
    painter_.drawPath(body);
    QPen outline(Palette::alpha(Palette::shade(look.back, 0.5), 0.6), 0.008);
    painter_.setPen(outline);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(body);
    painter_.setPen(QPen(Palette::alpha(Palette::shade(look.back, 0.4), 0.5), 0.01));
    painter_.drawArc(QRectF(0.18, -half * 0.75, 0.16, half * 1.5), 90 * 16, 180 * 16);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Palette::alpha(look.fin, 0.75));
    QPainterPath pectoral;
    pectoral.moveTo(0.2, half * 0.15);
    pectoral.quadTo(0.06, half * 0.05, -0.02, half * 0.45);
    pectoral.quadTo(0.1, half * 0.45, 0.2, half * 0.3);
    painter_.drawPath(pectoral);
}

void FishPainter::paintPennant(const FishLook& look) {
    if (look.pennant <= 0.0) {
        return;
    }
    const double half = halfDepth(look);
    QPainterPath streamer;
    streamer.moveTo(0.12, -half * 0.95);
    streamer.cubicTo(0.0, -half - look.pennant * 0.5, -0.25, -half - look.pennant * 0.9,
                     -0.55 - look.pennant * 0.5, -half - look.pennant * 0.75);
    streamer.cubicTo(-0.25, -half - look.pennant * 0.75, -0.02, -half - look.pennant * 0.35, 0.02,
                     -half * 0.95);
    streamer.closeSubpath();
    painter_.setBrush(look.pennantColor);
    painter_.drawPath(streamer);
}

void FishPainter::paintFace(const FishLook& look) {
    const double half = halfDepth(look);
    const QPointF eye(0.36, -half * 0.3);
    const double radius = look.eyeRadius;
    painter_.setBrush(Palette::mix(look.back, QColor(230, 220, 180), 0.4));
    painter_.drawEllipse(eye, radius * 1.25, radius * 1.25);
    painter_.setBrush(QColor(8, 8, 12));
    painter_.drawEllipse(eye, radius, radius);
    painter_.setBrush(QColor(255, 255, 255, 200));
    painter_.drawEllipse(eye + QPointF(radius * 0.3, -radius * 0.35), radius * 0.32, radius * 0.32);
}

}  // namespace torvella::painter
