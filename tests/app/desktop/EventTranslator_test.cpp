// SDL events to runtime input and host actions: one pointer from mouse and touch, keys, window events.
#include "app/desktop/EventTranslator.h"

#include "platform/events/KeyEvent.h"

#include <gtest/gtest.h>

namespace tav::app {
namespace {

using Kind = InputEvent::Kind;

// `which` tells a real mouse, here 0, from the copies SDL makes of touches, which carry
// SDL_TOUCH_MOUSEID. The empty braces zero every field a test does not set.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// Positions are window pixels, as for a button, so they go through the same scaling to the stage.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// x and y are fractions of the window from 0 to 1, not pixels as for the mouse. The default touch
// id of 1 stands for a real touch device, and SDL_MOUSE_TOUCHID marks a touch that SDL made from
// the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// `repeat` is nonzero for the further key-down events SDL sends while a key is held.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// data1 and data2 hold the new width and height for a size change. The other window events used
// here leave them at 0.
SDL_Event windowEvent(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

/// What a translated event became, in a form that compares: the kind of input and where, or the action.
std::string describe(const HostAction& a) {
    // Input alone leaves the switch, because it needs the event inside the action to be described.
    // The other kinds are complete as one word.
    switch (a.kind) {
    case HostAction::Kind::None:
        return "none";
    case HostAction::Kind::Quit:
        return "quit";
    case HostAction::Kind::Resized:
        return "resized";
    case HostAction::Kind::Redraw:
        return "redraw";
    case HostAction::Kind::Input:
        break;
    }
    const InputEvent& in = a.input;
    // The casts drop fractions, so the expected texts compare whole stage units only.
    auto at = [&] { return " " + std::to_string(int(in.point.x)) + "," + std::to_string(int(in.point.y)); };
    switch (in.kind) {
    case Kind::PointerMove:
        return "move" + at();
    case Kind::PointerDown:
        return "down" + at();
    case Kind::PointerUp:
        return "up" + at();
    case Kind::KeyDown:
        return "keydown " + std::to_string(in.keyCode);
    case Kind::KeyUp:
        return "keyup " + std::to_string(in.keyCode);
    }
    // No expected text is "?", so a kind outside the list shows up as a failed comparison.
    return "?";
}

TEST(EventTranslatorTest, MouseAndTouchAreOnePointerInStageCoordinates) {
    // The stage size comes first, then the window size. The window is half the stage on each axis,
    // so window pixels double: 100,150 becomes 200,300.
    EventTranslator t({800, 600}, {400, 300});
    // One translator runs through all the steps, so their order matters. Finger 5 owns the pointer
    // from its down to its up, and finger 6 gets nothing until it presses again after that. The
    // resize likewise holds for what follows: in a window of 1600 x 300, x is halved and y
    // doubled, so 1600,300 becomes 800,600.
    const struct {
        SDL_Event event;
        const char* result;
    } steps[] = {
        {mouseMotion(100, 150), "move 200,300"},
        {mouseButton(SDL_MOUSEBUTTONDOWN, 100, 150), "down 200,300"},
        {mouseButton(SDL_MOUSEBUTTONUP, 101, 150), "up 202,300"},
        {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), "none"},
        // A touch, and the mouse events SDL makes from it: the touch counts, its copies do not.
        {finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f), "down 400,150"},
        {mouseButton(SDL_MOUSEBUTTONDOWN, 200, 75, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), "none"},
        {mouseMotion(200, 80, SDL_TOUCH_MOUSEID), "none"},
        {finger(SDL_FINGERDOWN, 6, 0.1f, 0.1f), "none"}, // a second finger while the first is down
        {finger(SDL_FINGERMOTION, 6, 0.2f, 0.2f), "none"},
        {finger(SDL_FINGERMOTION, 5, 0.75f, 0.5f), "move 600,300"},
        {finger(SDL_FINGERUP, 6, 0.2f, 0.2f), "none"},
        {finger(SDL_FINGERUP, 5, 0.75f, 0.5f), "up 600,300"},
        {mouseButton(SDL_MOUSEBUTTONUP, 300, 150, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), "none"},
        {finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f), "down 400,300"}, // now the other finger may take over
        {finger(SDL_FINGERUP, 6, 0.5f, 0.5f), "up 400,300"},
        // Touch events SDL makes from the mouse are dropped; the mouse events themselves count.
        {finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), "none"},
        // The window grows to 1600 x 300: the mapping follows.
        {windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1600, 300), "resized"},
        {mouseMotion(1600, 300), "move 800,600"},
        {windowEvent(SDL_WINDOWEVENT_EXPOSED), "redraw"},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), "none"},
        {windowEvent(SDL_WINDOWEVENT_CLOSE), "quit"},
    };
    int i = 0;
    for (const auto& s : steps)
        EXPECT_EQ(describe(t.translate(s.event)), s.result) << "step " << i++;
    // SDL_QUIT ends the program as a whole and is not a window event, yet it must give the same
    // action as closing the window.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(describe(t.translate(quit)), "quit");
}

TEST(EventTranslatorTest, EscapeAndTheDeviceBackKeyAreTheBackKey) {
    // Stage and window sizes are equal because key events carry no position and no mapping takes
    // part.
    EventTranslator t({800, 600}, {800, 600});
    // describe() prints key codes as decimal text, so the expected code is turned into text the
    // same way.
    const std::string back = std::to_string(Keys::BACK);
    EXPECT_EQ(describe(t.translate(key(SDL_KEYDOWN, SDLK_ESCAPE))), "keydown " + back);
    EXPECT_EQ(describe(t.translate(key(SDL_KEYUP, SDLK_ESCAPE))), "keyup " + back);
    EXPECT_EQ(describe(t.translate(key(SDL_KEYDOWN, SDLK_AC_BACK))), "keydown " + back);
    // Only the repeat flag differs from the first Escape press above, so it alone is what drops
    // the event.
    EXPECT_EQ(describe(t.translate(key(SDL_KEYDOWN, SDLK_ESCAPE, 1))), "none") << "held keys do not repeat";
    // A key the game has no code for must not reach it as an input event.
    EXPECT_EQ(describe(t.translate(key(SDL_KEYDOWN, SDLK_F13))), "none");

    // Letters map to their capitals, so SDLK_a, which is 'a' (97), gives 'A' (65), while digits
    // keep their own character codes. Both Enter keys share one code. F1 shows that a key without
    // a game code gives 0.
    const struct {
        SDL_Keycode sdl;
        int code;
    } keys[] = {{SDLK_MENU, Keys::MENU},
                {SDLK_AC_HOME, Keys::HOME},
                {SDLK_RETURN, Keys::ENTER},
                {SDLK_KP_ENTER, Keys::ENTER},
                {SDLK_SPACE, Keys::SPACE},
                {SDLK_LEFT, Keys::LEFT},
                {SDLK_DOWN, Keys::DOWN},
                {SDLK_BACKSPACE, Keys::BACKSPACE},
                {SDLK_a, 'A'},
                {SDLK_z, 'Z'},
                {SDLK_0, '0'},
                {SDLK_9, '9'},
                {SDLK_F1, 0}};
    // The key's name in the message tells which row failed, since the codes alone would not: two
    // rows expect ENTER.
    for (const auto& k : keys)
        EXPECT_EQ(keyCodeFor(k.sdl), k.code) << SDL_GetKeyName(k.sdl);
}

} // namespace
} // namespace tav::app
