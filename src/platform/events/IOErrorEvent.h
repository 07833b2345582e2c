#pragma once
// A failed input/output operation (a web request that could not complete, a file that could not be read).
#include "platform/events/Event.h"

namespace tav {

class IOErrorEvent : public Event {
  public:
    static constexpr const char* IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string text, std::string type = IO_ERROR)
        : Event(std::move(type), false, false), _text(std::move(text)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<IOErrorEvent>(*this); }
    const std::string& text() const { return _text; }

  private:
    std::string _text;
};

} // namespace tav
