// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace torvella {

// Why a game ended: the way the player took, or the system's.
enum class EndReason {
    // EXIT, or a stock figure on the bar.
    Exit,
    // Game > Quit and its keys.
    Quit,
    // The window closed by the desktop.
    WindowClosed,
    // A signal from the system (SIGTERM, SIGINT, SIGHUP).
    Signal,
};

// Something that happened to the game, told to whoever listens once the event that caused
// it has run to its end. at: the game's time when it happened, in game milliseconds.
struct GameEvent {
    // A new game, or a saved one taken up again.
    struct Started {
        bool continued = false;
    };
    // A price paid from the stocks, one figure per resource.
    struct Paid {
        std::array<std::int16_t, 4> price{};
    };
    struct ConstructionBegun {
        std::string building;
    };
    struct ConstructionCompleted {
        std::string building;
    };
    struct OrderPlaced {
        std::size_t resource = 0;
    };
    // A clown-fish order completed: the resource's income is now income.
    struct IncomeRaised {
        std::size_t resource = 0;
        std::string income;
    };
    // Every stock grew by its income.
    struct IncomeTick {};
    struct Paused {};
    struct Resumed {};
    struct SpeedChanged {
        int rate = 1;
    };
    struct Ended {
        EndReason why = EndReason::Exit;
    };
    using What = std::variant<Started, Paid, ConstructionBegun, ConstructionCompleted, OrderPlaced,
                              IncomeRaised, IncomeTick, Paused, Resumed, SpeedChanged, Ended>;

    std::int64_t at = 0;
    What what;

    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&what);
    }
    template <class Kind>
    bool Is() const {
        return std::holds_alternative<Kind>(what);
    }
};

}  // namespace torvella
