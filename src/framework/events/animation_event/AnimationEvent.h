#pragma once
// What an animation's own frames announce: its end and its cue points. Both bubble, so enclosing
// animations hear them too.
#include "framework/events/animation_event/AnimationEventParam.h"
#include "platform/events/Event.h"

#include <memory>

namespace tav::fw {

class AnimationEvent : public Event {
  public:
    static constexpr const char* ANIMATION_DONE = "EVENT_ANIMATION_DONE";
    static constexpr const char* ANIMATION_INFO = "EVENT_ANIMATION_INFO";

    explicit AnimationEvent(std::string type, std::shared_ptr<AnimationEventParam> params_ = nullptr,
                            bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), params(std::move(params_)) {}
    AnimationEvent(const AnimationEvent& other) : Event(other), params(other.params) {}

    std::unique_ptr<Event> clone() const override { return std::make_unique<AnimationEvent>(*this); }

    std::shared_ptr<AnimationEventParam> params;
};

} // namespace tav::fw
