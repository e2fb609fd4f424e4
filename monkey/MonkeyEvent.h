// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QSize>
#include <cstdint>
#include <string>

namespace torvella {

// One random event of the monkey: what it does and where, in a form that can be printed
// and replayed.
struct MonkeyEvent {
    enum class Kind {
        Click,  // a control at its real position
        ClickAnywhere,
        Move,      // anywhere
        MoveOver,  // a control
        Drag,
        DoubleClick,
        RightClick,
        Key,
        Resize,
        Clock,
        ClockToDue,  // to a millisecond beside the next tick that ends a job or pays income
        Close,
        LineThenBuild,
        ResourceThenClownFish,
        // A key of the pause command (commandKey), the clock on while paused, then a way back
        // (index): 0 and 1 the pause command's first and second keys, 2 a click anywhere, 3
        // another key, 4 closing the window, which leaves the game paused
        Pause,
        // A key of the faster command, or of the slower one (commandKey counts on through
        // them, faster first)
        Speed,
        // The statistics window (index): 0 opened with its key, 1 resized to size, 2 closed
        Statistics,
    };
    // The controls the monkey aims at; index says which member of an array.
    enum class Target {
        NewGame,
        Continue,
        BarFigure,  // 0 to 3 the stocks, 4 EXIT
        ConsCenterLabel,
        ConsCenterPicture,
        RessCenterLabel,
        RessCenterPicture,
        Back,
        ListLine,
        Build,
        ResourceName,  // 0 to 3, 5 the header INCOME
        ClownFish,
        ClownFishCaption,
        CostPanel,
    };

    Kind kind = Kind::Clock;
    Target target = Target::NewGame;
    int index = 0;
    QPointF at;              // fractions of the target's rectangle, or of the window for "anywhere"
    QPointF to;              // the end of a drag, a fraction of the window
    bool onControl = false;  // for drags, double and right clicks: aim at the target
    int key = 0;
    int commandKey = 0;
    std::int64_t milliseconds = 0;
    QSize size;

    std::string Describe() const;
};

}  // namespace torvella
