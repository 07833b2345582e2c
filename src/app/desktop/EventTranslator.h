#pragma once
// Turns SDL's window, mouse, touch and key events into what the desktop host does with them: runtime
// input in stage coordinates, or a host action (quit, resize, redraw). Pure: it needs no window.
#include "app/desktop/PointerMapping.h"
#include "platform/Runtime.h"

#include <SDL2/SDL.h>

#include <optional>

namespace tav::app {

struct HostAction {
    enum class Kind { None, Input, Quit, Resized, Redraw };
    Kind kind = Kind::None;
    InputEvent input; ///< for Input
};

/// The runtime's key code for an SDL key; 0 for keys the game has no code for. Escape and the device's
/// back key are both the back key.
int keyCodeFor(SDL_Keycode key);

/// Mouse and touch are one pointer: mouse events that SDL makes from touches, and touch events it makes
/// from the mouse, are dropped so each press counts once; of several fingers only the first down acts
/// until it is lifted. Only the left mouse button presses.
class EventTranslator {
  public:
    EventTranslator(ViewSize stage, ViewSize window, AspectMode aspect = AspectMode::Stretch)
        : _stage(stage), _window(window), _aspect(aspect) {}

    HostAction translate(const SDL_Event& event);

  private:
    HostAction pointer(InputEvent::Kind kind, Point stagePoint) const;

    ViewSize _stage;
    ViewSize _window; ///< in the units of mouse coordinates (not pixels on high-density screens)
    AspectMode _aspect;
    std::optional<SDL_FingerID> _finger;
};

} // namespace tav::app
