#pragma once
// Pointer events with the point in stage coordinates and in the target's own coordinates.
#include "platform/core/Geometry.h"
#include "platform/events/Event.h"

namespace tav {

class DisplayObject;

class MouseEvent : public Event {
  public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_MOVE = "mouseMove";

    MouseEvent(std::string type, bool bubbles, Point stagePoint, Point localPoint, bool buttonDown,
               DisplayObject* relatedObject = nullptr)
        : Event(std::move(type), bubbles, false), _stage(stagePoint), _local(localPoint),
          _buttonDown(buttonDown), _related(relatedObject) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<MouseEvent>(*this); }

    double stageX() const { return _stage.x; }
    double stageY() const { return _stage.y; }
    /// The point in the coordinates of the object the event was sent to.
    double localX() const { return _local.x; }
    double localY() const { return _local.y; }
    bool buttonDown() const { return _buttonDown; }
    /// For over and out events: the object the pointer came from or went to (may be null).
    DisplayObject* relatedObject() const { return _related; }

  private:
    Point _stage;
    Point _local;
    bool _buttonDown;
    DisplayObject* _related;
};

} // namespace tav
