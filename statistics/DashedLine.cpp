// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics/DashedLine.h"

#include <algorithm>
#include <cstddef>

namespace torvella {

// Walks each segment and spends the pattern along it: even parts are drawn, odd parts are skipped.
// With pattern {8, 4} and a first segment 10 long, a dash covers 0 to 8, the gap covers 8 to 10,
// and the 2 left of the gap carry into the next segment.
void DashedLine::Cut(const QPolygonF& line, const std::vector<double>& pattern,
                     QVector<QLineF>& dashes) {
    dashes.clear();
    // With no pattern or fewer than two points, there are no dashes to make.
    if (pattern.empty() || line.size() < 2) {
        return;
    }
    std::size_t part = 0;
    // What is left of the pattern's current part.
    double left = pattern.front();
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF from = line.at(i - 1);
        const QPointF to = line.at(i);
        const double length = QLineF(from, to).length();
        double done = 0;
        // A zero-length segment never enters the loop, so the division by length is never reached
        // with zero.
        while (done < length) {
            const double step = std::min(left, length - done);
            if (part % 2 == 0) {
                dashes.append(QLineF(from + (to - from) * (done / length),
                                     from + (to - from) * ((done + step) / length)));
            }
            done += step;
            left -= step;
            // After the last part, the pattern wraps to its first part.
            if (left <= 0) {
                part = (part + 1) % pattern.size();
                left = pattern.at(part);
            }
        }
    }
}

}  // namespace torvella
