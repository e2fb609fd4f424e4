// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "rules/GameEvent.h"

namespace torvella {

// The stream of what happened to the game. The rules post an event where it happens; it
// waits there until the handler that caused it has run to its end, so that a listener never
// sees a handler half done, and then goes to every listener in the order they subscribed.
// Listeners change no rule: they keep, show or tell what happened.
class GameEvents {
  public:
    using Listener = std::function<void(const GameEvent&)>;

    // A listener's place in the stream, held for as long as it listens.
    class Subscription {
      public:
        Subscription() = default;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();

      private:
        friend class GameEvents;
        Subscription(GameEvents& events, std::uint64_t id) : events_(&events), id_(id) {}
        void Leave();

        GameEvents* events_ = nullptr;
        std::uint64_t id_ = 0;
    };

    // now: the game's time, which stamps each event as it is posted.
    explicit GameEvents(std::function<std::int64_t()> now);
    GameEvents(const GameEvents&) = delete;
    GameEvents& operator=(const GameEvents&) = delete;

    [[nodiscard]] Subscription Subscribe(Listener listener);
    void Post(GameEvent::What what);
    // Hands every event posted so far to the listeners, the ones that listeners post as they
    // hear included; what is posted meanwhile waits its turn, so every listener hears every
    // event in the order it happened.
    void Deliver();
    bool Waiting() const { return !waiting_.empty(); }

  private:
    void Unsubscribe(std::uint64_t id);
    void Hand(const GameEvent& event);

    std::function<std::int64_t()> now_;
    std::vector<std::pair<std::uint64_t, Listener>> listeners_;
    std::deque<GameEvent> waiting_;
    std::uint64_t nextId_ = 1;
    bool delivering_ = false;
};

}  // namespace torvella
