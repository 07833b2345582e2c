#pragma once
// The parameters of game events: what a unit asks for when it is done or has something to output, and
// the driver's report that a transition has ended.
#include "framework/events/EventParam.h"
#include "platform/core/Geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace tav {
class DisplayObject;
}

namespace tav::fw {

class GameEventParameter : public EventParam {
    TAV_OBJECT_CLASS(GameEventParameter, tav::fw::EventParam, "framework.events.game_event")

  public:
    using EventParam::EventParam;
};

/// A unit asks to move on (TYPE_NEXT, to `next_frame`) or back (TYPE_BACK, `count` units).
class GameEventUnitDoneParameter : public GameEventParameter {
    TAV_OBJECT_CLASS(GameEventUnitDoneParameter, tav::fw::GameEventParameter, "framework.events.game_event")

  public:
    static constexpr const char* TYPE_NEXT = "TYPE_NEXT";
    static constexpr const char* TYPE_BACK = "TYPE_BACK";
    using GameEventParameter::GameEventParameter;

    std::string next_frame;
    std::string transition;
    unsigned count = 0;
};

/// A unit asks for a clip to be saved or printed (within `rect` when there is one).
class GameEventUnitOutputParameter : public GameEventParameter {
    TAV_OBJECT_CLASS(GameEventUnitOutputParameter, tav::fw::GameEventParameter, "framework.events.game_event")

  public:
    static constexpr const char* TYPE_SAVE = "TYPE_SAVE";
    static constexpr const char* TYPE_PRINT = "TYPE_PRINT";
    using GameEventParameter::GameEventParameter;

    std::shared_ptr<DisplayObject> mc;
    std::optional<Rect> rect;
};

/// The screen driver reports that the transition into a unit has ended.
class GameEventTransitionParameter : public GameEventParameter {
    TAV_OBJECT_CLASS(GameEventTransitionParameter, tav::fw::GameEventParameter, "framework.events.game_event")

  public:
    static constexpr const char* TYPE_DONE = "TYPE_DONE";
    using GameEventParameter::GameEventParameter;
};

} // namespace tav::fw
