// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

namespace torvella::forms {

// A font as the windows name it: a family, a size in points at 96 dpi, and bold or not.
struct Font {
    QString family;
    double pointSize;
    bool bold = false;

    // The font for a painter that works in twips: a point is 20 twips, so the pixel size is
    // exact for every size and the layout does not depend on the screen's logical dpi.
    QFont InTwips() const;
};

}  // namespace torvella::forms
