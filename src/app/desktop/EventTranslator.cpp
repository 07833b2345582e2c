/*
 * Sorts one SDL event at a time into a HostAction; an event of no use here gives the default
 * action, Kind::None. Positions are mapped with the window size held by the translator, which
 * changes only on a size event, so events have to be translated in the order they arrived. The
 * finger being followed is the other state carried from call to call.
 */
#include "app/desktop/EventTranslator.h"

#include "platform/events/KeyEvent.h"

namespace tav::app {

int keyCodeFor(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Keys::BACK;
    case SDLK_MENU:
    case SDLK_APPLICATION:
        return Keys::MENU;
    case SDLK_AC_HOME:
        return Keys::HOME;
    case SDLK_BACKSPACE:
        return Keys::BACKSPACE;
    case SDLK_TAB:
        return Keys::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Keys::ENTER;
    case SDLK_SPACE:
        return Keys::SPACE;
    case SDLK_LEFT:
        return Keys::LEFT;
    case SDLK_UP:
        return Keys::UP;
    case SDLK_RIGHT:
        return Keys::RIGHT;
    case SDLK_DOWN:
        return Keys::DOWN;
    default:
        break;
    }
    // SDL's letter keycodes are lower-case characters and the codes returned here are upper-case:
    // SDLK_c is SDLK_a + 2, which gives 'A' + 2 = 'C'. Digits keep their character value.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    return 0;
}

HostAction EventTranslator::pointer(InputEvent::Kind kind, Point stagePoint) const {
    HostAction a;
    a.kind = HostAction::Kind::Input;
    a.input.kind = kind;
    a.input.point = stagePoint;
    return a;
}

HostAction EventTranslator::translate(const SDL_Event& event) {
    // Reads _window when called, so a mouse event after a resize uses the new size. With an
    // 800x600 stage stretched over a 1600x1200 window, mouse (400, 300) becomes stage (200, 150).
    auto mouseAt = [this](Sint32 x, Sint32 y) {
        return windowToStage({static_cast<double>(x), static_cast<double>(y)}, _window, _stage, _aspect);
    };
    switch (event.type) {
    case SDL_QUIT:
        return {HostAction::Kind::Quit, {}};
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return {HostAction::Kind::Quit, {}};
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // This event follows every size change, whether the user or the program made it, and
            // carries the size in mouse units, which is what _window must hold.
            _window = {static_cast<double>(event.window.data1), static_cast<double>(event.window.data2)};
            return {HostAction::Kind::Resized, {}};
        case SDL_WINDOWEVENT_EXPOSED:
            return {HostAction::Kind::Redraw, {}};
        default:
            return {};
        }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return {};
        return pointer(InputEvent::Kind::PointerMove, mouseAt(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return {};
        return pointer(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                         : InputEvent::Kind::PointerUp,
                       mouseAt(event.button.x, event.button.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        if (f.touchId == SDL_MOUSE_TOUCHID) return {};
        // SDL reports fingers as fractions of the window, unlike the mouse, hence the separate
        // mapping.
        const Point at = touchToStage(f.x, f.y, _window, _stage, _aspect);
        if (event.type == SDL_FINGERDOWN) {
            // A second finger is never stored, so its later motion and release fail the id test
            // below as well.
            if (_finger) return {};
            _finger = f.fingerId;
            return pointer(InputEvent::Kind::PointerDown, at);
        }
        if (!_finger || *_finger != f.fingerId) return {};
        if (event.type == SDL_FINGERUP) {
            // Frees the pointer for the next finger that goes down. A finger already resting on
            // the screen does not take over; it has to lift and land again.
            _finger.reset();
            return pointer(InputEvent::Kind::PointerUp, at);
        }
        return pointer(InputEvent::Kind::PointerMove, at);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key auto-repeats in SDL; dropping the repeats leaves one KeyDown per hold.
        if (event.key.repeat) return {};
        const int code = keyCodeFor(event.key.keysym.sym);
        if (code == 0) return {};
        HostAction a;
        a.kind = HostAction::Kind::Input;
        a.input.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        a.input.keyCode = code;
        return a;
    }
    default:
        return {};
    }
}

} // namespace tav::app
