#include "Reef.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <vector>

#include "Palette.h"
#include "Random.h"

namespace torvella::painter {

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;

QPointF towards(QPointF from, double angle, double length) {
    return from + QPointF(std::sin(angle) * length, -std::cos(angle) * length);
}

}  // namespace

Reef::Reef(QPainter& painter, Random& random) : painter_(painter), random_(random) {}

QPainterPath Reef::blob(const QRectF& box, Random& random, double roughness, int points) {
    std::vector<QPointF> rim;
    rim.reserve(static_cast<std::size_t>(points));
    for (int index = 0; index < points; ++index) {
        const double angle = kTurn * index / points;
        const double scale = 1.0 + random.around(0.0, roughness);
        rim.emplace_back(box.center().x() + std::cos(angle) * box.width() / 2 * scale,
                         box.center().y() + std::sin(angle) * box.height() / 2 * scale);
    }
    QPainterPath path;
    const auto middle = [&](std::size_t index) {
        return (rim[index % rim.size()] + rim[(index + 1) % rim.size()]) / 2.0;
    };
    path.moveTo(middle(0));
    for (std::size_t index = 1; index <= rim.size(); ++index) {
        path.quadTo(rim[index % rim.size()], middle(index));
    }
    path.closeSubpath();
    return path;
}

void Reef::ground(const QRectF& area, const QColor& color, double roughness) {
    QPainterPath ridge;
    ridge.moveTo(area.left() - 10, area.bottom() + 10);
    const int steps = 14;
    double y = area.top() + random_.between(0.0, roughness);
    ridge.lineTo(area.left() - 10, y);
    for (int step = 1; step <= steps; ++step) {
        const double x = area.left() + area.width() * step / steps;
        const double next = area.top() + random_.between(0.0, roughness);
        ridge.quadTo(QPointF(x - area.width() / steps / 2, y - roughness * 0.4), QPointF(x, next));
        y = next;
    }
    ridge.lineTo(area.right() + 10, area.bottom() + 10);
    ridge.closeSubpath();
    QLinearGradient lit(0, area.top(), 0, area.bottom());
    lit.setColorAt(0.0, Palette::light(color, 0.15));
    lit.setColorAt(0.4, color);
    lit.setColorAt(1.0, Palette::shade(color, 0.7));
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(lit);
    painter_.drawPath(ridge);
    painter_.restore();
    speckle(ridge, static_cast<int>(area.width() * area.height() / 60), color, 1.6);
}

void Reef::rock(const QRectF& box, const QColor& color) {
    const QPainterPath outline = blob(box, random_, 0.18, 9);
    QLinearGradient lit(box.topLeft(), box.bottomLeft());
    lit.setColorAt(0.0, Palette::light(color, 0.25));
    lit.setColorAt(0.5, color);
    lit.setColorAt(1.0, Palette::shade(color, 0.65));
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(lit);
    painter_.drawPath(outline);
    painter_.restore();
    speckle(outline, static_cast<int>(box.width() * box.height() / 40), color, 1.4);
}

void Reef::speckle(const QPainterPath& area, int count, const QColor& color, double size) {
    const QRectF box = area.boundingRect();
    painter_.save();
    painter_.setClipPath(area, Qt::IntersectClip);
    painter_.setPen(Qt::NoPen);
    for (int index = 0; index < count; ++index) {
        const QPointF at(random_.between(box.left(), box.right()),
                         random_.between(box.top(), box.bottom()));
        const double height = (at.y() - box.top()) / std::max(1.0, box.height());
        const QColor dot = random_.chance(0.5) ? Palette::light(color, 0.3 * (1.0 - height))
                                               : Palette::shade(color, 0.3 + 0.4 * height);
        painter_.setBrush(Palette::alpha(dot, random_.between(0.25, 0.7)));
        const double radius = random_.between(0.4, 1.0) * size;
        painter_.drawEllipse(at, radius, radius * random_.between(0.6, 1.0));
    }
    painter_.restore();
}

void Reef::branchCoral(QPointF base, double size, const QColor& color, double lean) {
    painter_.save();
    branch(base, lean, size * 0.35, size * 0.09, 4, color);
    painter_.restore();
}

void Reef::branch(QPointF from, double angle, double length, double thickness, int depth,
                  const QColor& color) {
    const QPointF to = towards(from, angle, length);
    const QColor tone = Palette::shade(color, 0.12 * depth);
    painter_.setPen(QPen(tone, thickness, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(from, to);
    painter_.setPen(QPen(Palette::alpha(Palette::light(color, 0.35), 0.6), thickness * 0.35,
                         Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(from + QPointF(-thickness * 0.2, 0), to + QPointF(-thickness * 0.2, 0));
    if (depth == 0) {
        return;
    }
    const int forks = random_.chance(0.3) ? 3 : 2;
    for (int fork = 0; fork < forks; ++fork) {
        const double turn = (fork - (forks - 1) / 2.0) * random_.between(0.35, 0.6);
        branch(to, angle + turn + random_.around(0.0, 0.15), length * random_.between(0.65, 0.85),
               thickness * 0.72, depth - 1, color);
    }
}

void Reef::fanCoral(QPointF base, double size, const QColor& color) {
    painter_.save();
    fanBranch(base, random_.around(0.0, 0.15), size * 0.3, 6, color);
    painter_.restore();
}

void Reef::fanBranch(QPointF from, double angle, double length, int depth, const QColor& color) {
    const QPointF to = towards(from, angle, length);
    painter_.setPen(
        QPen(Palette::alpha(color, 0.85), 0.6 + depth * 0.45, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(from, to);
    if (depth == 0) {
        return;
    }
    for (int side = -1; side <= 1; side += 2) {
        fanBranch(to, angle + side * random_.between(0.2, 0.45), length * random_.between(0.7, 0.8),
                  depth - 1, color);
    }
}

void Reef::brainCoral(const QRectF& box, const QColor& color) {
    QPainterPath dome;
    dome.moveTo(box.bottomLeft());
    dome.cubicTo(QPointF(box.left(), box.top()), box.topRight(), box.bottomRight());
    dome.closeSubpath();
    QRadialGradient lit(QPointF(box.center().x(), box.top() + box.height() * 0.3),
                        box.width() * 0.6);
    lit.setColorAt(0.0, Palette::light(color, 0.25));
    lit.setColorAt(1.0, Palette::shade(color, 0.5));
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(lit);
    painter_.drawPath(dome);
    painter_.setClipPath(dome, Qt::IntersectClip);
    painter_.setPen(QPen(Palette::alpha(Palette::shade(color, 0.45), 0.7), box.width() / 60));
    painter_.setBrush(Qt::NoBrush);
    for (int groove = 0; groove < 9; ++groove) {
        const double y = box.top() + box.height() * (0.15 + groove * 0.1);
        QPainterPath line;
        line.moveTo(box.left(), y);
        for (double x = box.left(); x <= box.right(); x += box.width() / 12) {
            line.lineTo(x, y + std::sin(x * 0.4 + groove) * box.height() * 0.03);
        }
        painter_.drawPath(line);
    }
    painter_.restore();
}

void Reef::tubeSponge(QPointF base, double height, double width, double lean, const QColor& color) {
    const QPointF top = base + QPointF(lean * height, -height);
    const double topWidth = width * 1.12;
    QPainterPath tube;
    tube.moveTo(base + QPointF(-width / 2, 0));
    tube.cubicTo(base + QPointF(-width * 0.55, -height * 0.5),
                 top + QPointF(-topWidth * 0.5, height * 0.3), top + QPointF(-topWidth / 2, 0));
    tube.lineTo(top + QPointF(topWidth / 2, 0));
    tube.cubicTo(top + QPointF(topWidth * 0.5, height * 0.3),
                 base + QPointF(width * 0.55, -height * 0.5), base + QPointF(width / 2, 0));
    tube.closeSubpath();
    QLinearGradient round(base.x() - width / 2, 0, base.x() + width / 2, 0);
    round.setColorAt(0.0, Palette::shade(color, 0.45));
    round.setColorAt(0.3, Palette::light(color, 0.2));
    round.setColorAt(0.55, color);
    round.setColorAt(1.0, Palette::shade(color, 0.55));
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(round);
    painter_.drawPath(tube);
    speckle(tube, static_cast<int>(height * width / 14), color, width / 18);
    QLinearGradient toBase(0, top.y(), 0, base.y());
    toBase.setColorAt(0.0, QColor(0, 0, 0, 0));
    toBase.setColorAt(1.0, Palette::alpha(Palette::shadow(), 0.55));
    painter_.setBrush(toBase);
    painter_.drawPath(tube);
    const QRectF mouth(top.x() - topWidth / 2, top.y() - topWidth * 0.17, topWidth,
                       topWidth * 0.34);
    painter_.setBrush(Palette::light(color, 0.25));
    painter_.drawEllipse(mouth);
    QRadialGradient hollow(mouth.center() + QPointF(0, mouth.height() * 0.15),
                           mouth.width() * 0.45);
    hollow.setColorAt(0.0, Palette::shade(color, 0.85));
    hollow.setColorAt(1.0, Palette::shade(color, 0.45));
    painter_.setBrush(hollow);
    painter_.drawEllipse(mouth.adjusted(mouth.width() * 0.1, mouth.height() * 0.18,
                                        -mouth.width() * 0.1, -mouth.height() * 0.1));
    painter_.restore();
}

void Reef::softCoral(QPointF base, double size, const QColor& color) {
    painter_.save();
    softBranch(base, random_.around(0.0, 0.2), size * 0.3, 3, color);
    painter_.restore();
}

void Reef::softBranch(QPointF from, double angle, double length, int depth, const QColor& color) {
    const QPointF to = towards(from, angle, length);
    painter_.setPen(QPen(Palette::alpha(Palette::light(color, 0.45), 0.75), 1.5 + depth * 2.2,
                         Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(from, to);
    if (depth == 0) {
        polypCluster(to, length * 0.9, color);
        return;
    }
    const int forks = 2 + random_.below(2);
    for (int fork = 0; fork < forks; ++fork) {
        const double turn = (fork - (forks - 1) / 2.0) * random_.between(0.4, 0.7);
        softBranch(to, angle + turn, length * random_.between(0.6, 0.8), depth - 1, color);
    }
}

void Reef::polypCluster(QPointF centre, double radius, const QColor& color) {
    painter_.setPen(Qt::NoPen);
    const int count = 14;
    for (int index = 0; index < count; ++index) {
        const double angle = random_.between(0.0, kTurn);
        const double distance = radius * std::sqrt(random_.unit()) * 0.7;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * distance;
        const double size = radius * random_.between(0.16, 0.3);
        QRadialGradient bud(at - QPointF(size * 0.3, size * 0.4), size * 1.2);
        bud.setColorAt(0.0, Palette::light(color, 0.4));
        bud.setColorAt(0.6, color);
        bud.setColorAt(1.0, Palette::shade(color, 0.45));
        painter_.setBrush(bud);
        painter_.drawEllipse(at, size, size);
    }
}

void Reef::clutter(const QRectF& band, int count, double scale) {
    const QColor tones[] = {QColor(196, 98, 120), QColor(214, 140, 70), QColor(120, 150, 110),
                            QColor(150, 100, 160), QColor(200, 170, 120)};
    for (int index = 0; index < count; ++index) {
        const QPointF base(random_.between(band.left(), band.right()),
                           random_.between(band.top(), band.bottom()));
        const QColor tone = tones[random_.below(5)];
        const double size = scale * random_.between(0.6, 1.3);
        switch (random_.below(4)) {
            case 0:
                branchCoral(base, size, tone, random_.around(0.0, 0.3));
                break;
            case 1:
                fanCoral(base, size, tone);
                break;
            case 2:
                brainCoral(
                    QRectF(base.x() - size * 0.4, base.y() - size * 0.4, size * 0.8, size * 0.4),
                    tone);
                break;
            default:
                rock(QRectF(base.x() - size * 0.5, base.y() - size * 0.3, size, size * 0.5),
                     QColor(90, 84, 96));
                break;
        }
    }
}

}  // namespace torvella::painter
