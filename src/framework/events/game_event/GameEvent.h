#pragma once
// The events units raise (done, output) and hear (transition) in a game built with the framework.
#include "framework/events/game_event/GameEventParameter.h"
#include "platform/events/Event.h"

#include <memory>

namespace tav::fw {

/// Units raise UNIT_DONE and UNIT_OUTPUT on themselves, bubbling, for the game's screen driver; the driver
/// sends TRANSITION with a TYPE_DONE parameter on the parent of the unit it has moved to. UNIT_ERROR is
/// for games; no framework component raises it.
class GameEvent : public Event {
  public:
    static constexpr const char* UNIT_DONE = "EVENT_GAME_UNIT_DONE";
    static constexpr const char* UNIT_OUTPUT = "UNIT_OUTPUT";
    static constexpr const char* UNIT_ERROR = "UNIT_ERROR";
    static constexpr const char* TRANSITION = "TRANSITION";

    explicit GameEvent(std::string type, std::shared_ptr<GameEventParameter> params_ = nullptr,
                       bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), params(std::move(params_)) {}
    GameEvent(const GameEvent& other) : Event(other), params(other.params) {}

    std::unique_ptr<Event> clone() const override { return std::make_unique<GameEvent>(*this); }
    template <class P> std::shared_ptr<P> paramsAs() const { return std::dynamic_pointer_cast<P>(params); }

    std::shared_ptr<GameEventParameter> params;
};

} // namespace tav::fw
