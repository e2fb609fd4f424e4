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
    // The height of a line, in ems, that the layout was drawn for; 0 takes the face's own.
    // A face with a line of another height, such as a stand-in for a family that is not
    // installed, is fitted into it: its ascent and descent are scaled alike, so that its
    // capitals sit where the layout's boxes expect them and stay off the line below.
    double lineEms = 0;

    // The font for a painter that works in twips: a point is 20 twips, so the pixel size is
    // exact for every size and the layout does not depend on the screen's logical dpi.
    QFont InTwips() const;
    // The height of one line of text, in twips.
    double LineHeight() const;
    // How far below the top of its line the baseline lies, in twips.
    double Baseline() const;
};

}  // namespace torvella::forms
