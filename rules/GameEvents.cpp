// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/GameEvents.h"

#include <algorithm>
#include <utility>

namespace torvella {
namespace {

// Runs its action on every way out of a scope, a listener's exception included.
class Finally {
  public:
    explicit Finally(std::function<void()> action) : action_(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { action_(); }

  private:
    std::function<void()> action_;
};

}  // namespace

GameEvents::Subscription::Subscription(Subscription&& other) noexcept
    : events_(std::exchange(other.events_, nullptr)), id_(other.id_) {}

GameEvents::Subscription& GameEvents::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Leave();
        events_ = std::exchange(other.events_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

GameEvents::Subscription::~Subscription() {
    Leave();
}

void GameEvents::Subscription::Leave() {
    if (events_ != nullptr) {
        events_->Unsubscribe(id_);
        events_ = nullptr;
    }
}

GameEvents::GameEvents(std::function<std::int64_t()> now) : now_(std::move(now)) {}

GameEvents::Subscription GameEvents::Subscribe(Listener listener) {
    const std::uint64_t id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return Subscription(*this, id);
}

void GameEvents::Unsubscribe(std::uint64_t id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void GameEvents::Post(GameEvent::What what) {
    waiting_.push_back(GameEvent{now_(), std::move(what)});
}

// A listener that posts, or that makes the stream deliver again, adds to the queue being
// delivered rather than jumping ahead of the events still waiting.
void GameEvents::Deliver() {
    if (delivering_) {
        return;
    }
    delivering_ = true;
    const Finally done([this] { delivering_ = false; });
    while (!waiting_.empty()) {
        const GameEvent event = std::move(waiting_.front());
        waiting_.pop_front();
        Hand(event);
    }
}

// A listener may leave, or another join, while it hears: each hears from its own joining on.
void GameEvents::Hand(const GameEvent& event) {
    std::vector<std::uint64_t> ids;
    ids.reserve(listeners_.size());
    for (const auto& entry : listeners_) {
        ids.push_back(entry.first);
    }
    for (const std::uint64_t id : ids) {
        const auto found = std::find_if(listeners_.begin(), listeners_.end(),
                                        [id](const auto& entry) { return entry.first == id; });
        if (found != listeners_.end()) {
            const Listener listener = found->second;
            listener(event);
        }
    }
}

}  // namespace torvella
