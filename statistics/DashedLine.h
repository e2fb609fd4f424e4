// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QVector>
#include <vector>

namespace torvella {

// A polyline cut into the dashes of a pattern, the pattern running on across its corners as
// a pen's would. Qt's own dashing outlines the whole line as one path before it fills it,
// which costs a chart at 4K most of its paint; separate solid strokes cost a fraction.
class DashedLine {
  public:
    // pattern: lengths in pixels, drawn and left out in turn, starting with a drawn one.
    static void Cut(const QPolygonF& line, const std::vector<double>& pattern,
                    QVector<QLineF>& dashes);
};

}  // namespace torvella
