#pragma once
// Key presses, including the device keys of a phone (back, menu, home).
#include "platform/events/Event.h"

namespace tav {

/// Key codes. Printable keys use their upper-case ASCII code; device keys sit above the Unicode range.
namespace Keys {
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int ENTER = 13;
inline constexpr int ESCAPE = 27;
inline constexpr int SPACE = 32;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int BACK = 0x110001;
inline constexpr int MENU = 0x110002;
inline constexpr int HOME = 0x110003;
} // namespace Keys

class KeyEvent : public Event {
  public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyEvent(std::string type, int keyCode) : Event(std::move(type), true, true), _keyCode(keyCode) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<KeyEvent>(*this); }
    int keyCode() const { return _keyCode; }

  private:
    int _keyCode;
};

} // namespace tav
