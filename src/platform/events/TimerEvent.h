/*
 * Carries no data beyond the type string and is built as non-bubbling; clone() copies it as a
 * TimerEvent, so the dynamic type survives.
 */
#pragma once
// Ticks of a Timer object.
#include "platform/events/Event.h"

namespace tav {

class TimerEvent : public Event {
  public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string type) : Event(std::move(type), false, false) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<TimerEvent>(*this); }
};

} // namespace tav
