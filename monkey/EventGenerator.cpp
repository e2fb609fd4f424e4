// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey/EventGenerator.h"

#include <Qt>
#include <array>
#include <cmath>
#include <utility>

namespace torvella {
namespace {

using Kind = MonkeyEvent::Kind;
using Target = MonkeyEvent::Target;

// Weights per thousand. Clock steps and the purposeful pairs are frequent enough for a game
// to reach its buildings; an end (EXIT or a stock figure) comes every few hundred events.
constexpr std::array<std::pair<Kind, int>, 17> kKinds = {{
    {Kind::Click, 260},
    {Kind::ClickAnywhere, 70},
    {Kind::Move, 70},
    {Kind::MoveOver, 80},
    {Kind::Drag, 30},
    {Kind::DoubleClick, 30},
    {Kind::RightClick, 40},
    {Kind::Key, 60},
    {Kind::Resize, 10},
    {Kind::Clock, 180},
    {Kind::ClockToDue, 40},
    {Kind::Close, 1},
    {Kind::LineThenBuild, 60},
    {Kind::ResourceThenClownFish, 60},
    {Kind::Pause, 20},
    {Kind::Speed, 20},
    {Kind::Statistics, 15},
}};

// How many of the keys of the pause command, and of the faster and slower commands together,
// the monkey presses.
constexpr int kPauseKeys = 2;
constexpr int kSpeedKeys = 3;
// The ways back from a pause; closing the window is rarer, as the other ends are.
constexpr int kWaysBack = 4;

struct TargetWeight {
    Target target;
    int weight;
    int members;  // the index is drawn from 0 to members - 1
};

constexpr std::array<TargetWeight, 12> kTargets = {{
    {Target::BarFigure, 2, 5},
    {Target::ConsCenterLabel, 60, 1},
    {Target::ConsCenterPicture, 40, 1},
    {Target::RessCenterLabel, 60, 1},
    {Target::RessCenterPicture, 40, 1},
    {Target::Back, 80, 1},
    {Target::ListLine, 100, 4},
    {Target::Build, 80, 1},
    {Target::ResourceName, 100, 5},
    {Target::ClownFish, 70, 1},
    {Target::ClownFishCaption, 30, 1},
    {Target::CostPanel, 20, 1},
}};

constexpr std::array<int, 14> kKeys = {
    Qt::Key_Up,      Qt::Key_Down,   Qt::Key_Home,  Qt::Key_End,      Qt::Key_Tab,
    Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,    Qt::Key_Escape,
    Qt::Key_A,       Qt::Key_F1,     Qt::Key_Left,  Qt::Key_PageDown,
};

constexpr double kLongestStepMs = 120000;

}  // namespace

MonkeyEvent EventGenerator::Next(bool onTitle) {
    MonkeyEvent event;
    event.kind = DrawKind(onTitle);
    event.at = Point();
    event.to = Point();
    event.onControl = Uniform(0, 1) == 1;
    switch (event.kind) {
        case Kind::Click:
            if (onTitle) {
                event.target = Uniform(0, 1) == 0 ? Target::NewGame : Target::Continue;
            } else {
                DrawTarget(event);
            }
            break;
        case Kind::MoveOver:
        case Kind::Drag:
        case Kind::DoubleClick:
        case Kind::RightClick:
            DrawTarget(event);
            break;
        case Kind::LineThenBuild:
            event.target = Target::ListLine;
            event.index = Uniform(0, 3);
            break;
        case Kind::ResourceThenClownFish:
            event.target = Target::ResourceName;
            event.index = Uniform(0, 3);
            event.onControl = Uniform(0, 3) != 0;  // the picture, else its caption
            break;
        case Kind::Key:
            event.key = kKeys[static_cast<std::size_t>(Uniform(0, kKeys.size() - 1))];
            break;
        case Kind::ClockToDue:
            event.milliseconds = Uniform(-1, 1);
            break;
        case Kind::Pause:
            event.commandKey = Uniform(0, kPauseKeys - 1);
            event.milliseconds = std::llround(std::exp(Fraction() * std::log(kLongestStepMs)));
            event.index = Uniform(0, 49) == 0 ? kWaysBack : Uniform(0, kWaysBack - 1);
            break;
        case Kind::Speed:
            event.commandKey = Uniform(0, kSpeedKeys - 1);
            break;
        case Kind::Resize:
            event.size = QSize(Uniform(160, 2200), Uniform(120, 1600));
            break;
        case Kind::Statistics:
            event.index = Uniform(0, 2);
            event.size = QSize(Uniform(120, 2200), Uniform(90, 1600));
            break;
        case Kind::Clock:
            // From 1 ms to 2 minutes, as many short steps as long ones on a log scale.
            event.milliseconds = std::llround(std::exp(Fraction() * std::log(kLongestStepMs)));
            break;
        default:
            break;
    }
    return event;
}

bool EventGenerator::KeepsSavedGame() {
    return Uniform(0, 3) != 0;
}

Kind EventGenerator::DrawKind(bool onTitle) {
    if (onTitle && Uniform(0, 2) != 0) {
        return Kind::Click;
    }
    int total = 0;
    for (const auto& [kind, weight] : kKinds) {
        total += weight;
    }
    int draw = Uniform(0, total - 1);
    for (const auto& [kind, weight] : kKinds) {
        if (draw < weight) {
            return kind;
        }
        draw -= weight;
    }
    return Kind::Clock;
}

void EventGenerator::DrawTarget(MonkeyEvent& event) {
    int total = 0;
    for (const TargetWeight& target : kTargets) {
        total += target.weight;
    }
    int draw = Uniform(0, total - 1);
    for (const TargetWeight& target : kTargets) {
        if (draw < target.weight) {
            event.target = target.target;
            event.index = Uniform(0, target.members - 1);
            return;
        }
        draw -= target.weight;
    }
}

int EventGenerator::Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

double EventGenerator::Fraction() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

QPointF EventGenerator::Point() {
    return {Fraction(), Fraction()};
}

}  // namespace torvella
