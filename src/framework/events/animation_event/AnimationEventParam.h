#pragma once
// The parameter of an animation's cue point: its info text.
#include "framework/events/EventParam.h"

#include <string>

namespace tav::fw {

class AnimationEventParam : public EventParam {
    TAV_OBJECT_CLASS(AnimationEventParam, tav::fw::EventParam, "framework.events.animation_event")

  public:
    static constexpr const char* TYPE_INFO = "TYPE_INFO";

    explicit AnimationEventParam(std::string type_ = {}, std::string info_ = {})
        : EventParam(std::move(type_)), info(std::move(info_)) {}

    std::string info;
};

} // namespace tav::fw
