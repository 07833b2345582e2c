#pragma once
// The event a component sends up through its ancestors to ask them something (its zone, for one).
#include "framework/events/child_event/ChildEventParam.h"
#include "platform/events/Event.h"

#include <memory>

namespace tav::fw {

class ChildEvent : public Event {
  public:
    static constexpr const char* CHILD = "EVENT_CHILD";

    explicit ChildEvent(std::string type, std::shared_ptr<ChildEventParam> params_ = nullptr,
                        bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), params(std::move(params_)) {}
    ChildEvent(const ChildEvent& other) : Event(other), params(other.params) {}

    std::unique_ptr<Event> clone() const override { return std::make_unique<ChildEvent>(*this); }

    std::shared_ptr<ChildEventParam> params;
};

} // namespace tav::fw
