// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPointF>
#include <vector>

namespace torvella::painter {

enum class FishTail { Forked, Rounded, Square };

// A vertical band across the body, placed along the fish from tail (-0.5) to nose (0.5).
struct FishBand {
    double position = 0.0;
    double width = 0.1;
    QColor color{};
    QColor edge = Qt::transparent;
    double edgeWidth = 0.0;
    double slant = 0.0;
    double bow = 0.0;
};

// A stripe along the body, placed from back (-0.5) to belly (0.5) of the body's depth.
struct FishStreak {
    double offset = 0.0;
    double thickness = 0.05;
    QColor color{};
};

// What one kind of fish looks like, in units of its own length.
struct FishLook {
    QColor back{};
    QColor belly{};
    QColor fin{};
    QColor finEdge = Qt::transparent;
    double depth = 0.36;
    FishTail tail = FishTail::Forked;
    double dorsalSail = 0.0;
    double analSail = 0.0;
    double pennant = 0.0;
    QColor pennantColor = Qt::white;
    // GCC warns of a member that a designated initializer leaves out unless the member has
    // an initializer of its own, which clang-tidy finds redundant.
    // NOLINTBEGIN(readability-redundant-member-init)
    std::vector<FishBand> bands{};
    std::vector<FishStreak> streaks{};
    // NOLINTEND(readability-redundant-member-init)
    QColor patch = Qt::transparent;
    QPointF patchCentre{};
    double patchRadius = 0.0;
    double patchTallness = 1.0;
    QColor linework = Qt::transparent;
    double eyeRadius = 0.045;
    double sheen = 0.35;
};

}  // namespace torvella::painter
