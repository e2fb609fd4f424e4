#include "SpiralShellPicture.h"

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "Palette.h"
#include "Random.h"

namespace torvella::painter {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kGrowth = 0.17;

// A point across the whorl at this angle: 0 on the suture with the inner whorl, 1 on the rim.
QPointF acrossWhorl(QPointF centre, double scale, double angle, double across) {
    const double outer = scale * std::exp(kGrowth * angle);
    const double inner = angle < kTurn ? 0.0 : scale * std::exp(kGrowth * (angle - kTurn));
    const double radius = inner + (outer - inner) * across;
    return centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
}

}  // namespace

SpiralShellPicture::SpiralShellPicture()
    : Picture(QStringLiteral("ressource-ress-3.jpg"), QSize(234, 250)) {}

void SpiralShellPicture::paint(QPainter& painter, Random& random) const {
    const QSizeF area = size();
    painter.fillRect(QRectF(QPointF(0, 0), area), Qt::black);
    const QPointF centre(area.width() * 0.5, area.height() * 0.5);
    const double end = 3.7 * std::numbers::pi;
    const double scale = 100.0 / std::exp(kGrowth * end);
    painter.setPen(Qt::NoPen);
    const double step = 0.02;
    const int slices = 6;
    for (double angle = 0.0; angle < end; angle += step) {
        const double flame = std::sin(angle * 7.0 + std::sin(angle * 1.7) * 1.6);
        for (int slice = 0; slice < slices; ++slice) {
            const double from = static_cast<double>(slice) / slices;
            const double to = static_cast<double>(slice + 1) / slices;
            const bool brown = flame > 0.2 - from * 0.9 && angle < end - 1.6;
            const QColor base = brown ? QColor(126, 66, 30) : QColor(240, 230, 212);
            const double tube = std::sin(std::numbers::pi * (from + to) / 2);
            QPolygonF quad;
            quad << acrossWhorl(centre, scale, angle, from) << acrossWhorl(centre, scale, angle, to)
                 << acrossWhorl(centre, scale, angle + step * 1.6, to)
                 << acrossWhorl(centre, scale, angle + step * 1.6, from);
            painter.setBrush(Palette::shade(base, 0.6 - 0.55 * tube));
            painter.drawPolygon(quad);
        }
    }
    static_cast<void>(random);
}

}  // namespace torvella::painter
