// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey/MonkeyEvent.h"

#include <array>
#include <sstream>

namespace torvella {
namespace {

// Indexed by the value of Kind, so the names must keep the enum's order from Click to Statistics;
// a kind added without a name here would read past the array.
constexpr std::array<const char*, 17> kKindNames = {
    "click",
    "click anywhere",
    "move",
    "move over",
    "drag",
    "double click",
    "right click",
    "key",
    "resize",
    "clock",
    "clock to the next due tick",
    "close",
    "line then BUILD",
    "resource then clown fish",
    "pause",
    "speed",
    "statistics",
};

// Indexed by the value of Target in the same way, one name for each of its fourteen members in
// enum order.
constexpr std::array<const char*, 14> kTargetNames = {
    "NEW GAME",
    "CONTINUE",
    "bar figure",
    "CONSTRUCTION CENTER label",
    "construction picture",
    "RESSOURCE CENTER label",
    "resource picture",
    "BACK TO OVERVIEW",
    "list line",
    "BUILD",
    "resource name",
    "clown fish",
    "CLOWN FISH caption",
    "cost panel",
};

}  // namespace

// Starts with the kind's name, then adds only the fields that kind uses, so one line can be
// printed and read back for a replay.
std::string MonkeyEvent::Describe() const {
    std::ostringstream text;
    text << kKindNames[static_cast<std::size_t>(kind)];
    switch (kind) {
        case Kind::Clock:
            // A plain clock step is written with a plus sign added by hand, e.g. 200 gives "clock
            // +200 ms".
            text << " +" << milliseconds << " ms";
            break;
        case Kind::ClockToDue:
            // showpos writes the sign whichever way the offset points: 3 gives "+3 ms" and -3
            // gives "-3 ms".
            text << ' ' << std::showpos << milliseconds << " ms";
            break;
        case Kind::Key:
            // The key code is printed in hexadecimal, e.g. 65 gives "key 0x41".
            text << " 0x" << std::hex << key;
            break;
        case Kind::Resize:
            text << ' ' << size.width() << 'x' << size.height();
            break;
        case Kind::Move:
        case Kind::ClickAnywhere:
            text << " at (" << at.x() << ", " << at.y() << ")";
            break;
        case Kind::Close:
            break;
        case Kind::Pause:
            text << " key " << commandKey << " for " << milliseconds << " ms, back by " << index
                 << " at (" << at.x() << ", " << at.y() << ")";
            break;
        case Kind::Speed:
            text << " key " << commandKey;
            break;
        case Kind::Statistics:
            // Index 0 means opened and 1 means resized; any other value prints as closed, and only
            // a resize adds the size.
            text << (index == 0 ? " opened" : index == 1 ? " resized" : " closed");
            if (index == 1) {
                text << " to " << size.width() << "x" << size.height();
            }
            break;
        // The remaining kinds aim at a control: the target's name, which member of it by index,
        // and whether the event lands on the control itself.
        default:
            text << ' ' << kTargetNames[static_cast<std::size_t>(target)] << ' ' << index
                 << (onControl ? " (on it)" : "");
            break;
    }
    return text.str();
}

}  // namespace torvella
