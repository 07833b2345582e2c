// The desktop host end to end on SDL's dummy video driver (a window with no screen): pointer input through
// the window's scale, the hand cursor, touch, resizing, the back key, closing and exit codes.
#include "app/desktop/DesktopHost.h"

#include "app/ObjectPath.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/events/KeyEvent.h"
#include "platform/media/SilentSoundSystem.h"
#include "support/ScopedEnv.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace tav::app {
namespace {

using test::ScopedEnv;

void push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void pushMouse(Uint32 type, double x, double y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<Sint32>(x);
        e.motion.y = static_cast<Sint32>(y);
    } else {
        e.button.x = static_cast<Sint32>(x);
        e.button.y = static_cast<Sint32>(y);
        e.button.button = SDL_BUTTON_LEFT;
    }
    push(e);
}

void pushKey(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    push(e);
}

/// The window the host made (the only one in this process while it runs).
SDL_Window* hostWindow() {
    for (Uint32 id = 1; id < 1000; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

Clip& rootClip(Runtime& runtime) {
    return dynamic_cast<Clip&>(*runtime.stage().getChildAt(0));
}

/// A host on the dummy video driver whose frames run the steps in order, one step a frame; the host's
/// own exit (or the last step pushing a quit) ends it.
class DesktopHostTest : public ::testing::Test {
  protected:
    DesktopHostTest() : video("SDL_VIDEODRIVER", "dummy") {
        options.assetsDir =
            std::string(TAVIRELLE_TEST_DATA) + "/demo"; // the demo library, not the game's art
        options.mute = true;
        options.fps = 100;
        options.seed = 1;
    }

    int run(std::vector<std::function<void(Runtime&)>> steps) {
        std::size_t next = 0;
        options.afterFrame = [&](Runtime& runtime, std::uint64_t frames) {
            ++framesSeen;
            lastFrames = frames;
            if (next < steps.size()) steps[next++](runtime);
        };
        int code = DesktopHost(options, messages).run();
        EXPECT_EQ(next, steps.size()) << "the host stopped before every step ran";
        return code;
    }

    ScopedEnv video;
    DesktopOptions options;
    std::ostringstream messages;
    int framesSeen = 0;
    std::uint64_t lastFrames = 0;
};

TEST_F(DesktopHostTest, PointerInputIsMappedThroughTheWindowsScale) {
    options.scale = 0.5; // a 400 x 300 window
    Point tap;
    int code = run({
        [&](Runtime& r) {
            ASSERT_EQ(rootClip(r).currentLabel(), "intro");
            std::optional<Point> p = findTapPoint(r.stage(), *resolvePath(rootClip(r), "startBtn").object);
            ASSERT_TRUE(p);
            tap = *p;
            pushMouse(SDL_MOUSEMOTION, tap.x / 2, tap.y / 2);
        },
        [&](Runtime& r) {
            EXPECT_NEAR(r.stage().pointer().x, tap.x, 2);
            EXPECT_NEAR(r.stage().pointer().y, tap.y, 2);
            EXPECT_TRUE(r.stage().wantsHandCursor());
            pushMouse(SDL_MOUSEBUTTONDOWN, tap.x / 2, tap.y / 2);
            pushMouse(SDL_MOUSEBUTTONUP, tap.x / 2, tap.y / 2);
        },
        [&](Runtime& r) {
            EXPECT_EQ(rootClip(r).currentLabel(), "play");
            // Growing the window changes the mapping: the window's middle is still the stage's middle.
            SDL_SetWindowSize(hostWindow(), 1000, 200);
        },
        [&](Runtime&) { pushMouse(SDL_MOUSEMOTION, 500, 100); },
        [&](Runtime& r) {
            EXPECT_EQ(r.stage().pointer(), (Point{400, 300}));
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            push(quit);
        },
    });
    EXPECT_EQ(code, 0) << messages.str();
    EXPECT_EQ(messages.str(), "");
}

TEST_F(DesktopHostTest, TheApplicationsExitCodeEndsTheRunAndSoundIsSilentWhenMuted) {
    int code = run({
        [](Runtime& r) {
            EXPECT_TRUE(dynamic_cast<SilentSoundSystem*>(r.services().sound.get()));
            EXPECT_EQ(r.config().frameRate, 100);
            r.application().exit(7);
        },
    });
    EXPECT_EQ(code, 7);
    EXPECT_EQ(lastFrames, 1u) << "the run ends after the frame that asked";
}

TEST_F(DesktopHostTest, EscapeReachesTheGameAsTheBackKey) {
    std::vector<int> keys;
    int code = run({
        [&](Runtime& r) {
            r.application().addEventListener(
                KeyEvent::KEY_DOWN, Listener::make([&](KeyEvent& e) { keys.push_back(e.keyCode()); }));
            pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
            pushKey(SDL_KEYUP, SDLK_ESCAPE);
            pushKey(SDL_KEYDOWN, SDLK_AC_BACK);
        },
        [&](Runtime& r) {
            EXPECT_EQ(keys, (std::vector<int>{Keys::BACK, Keys::BACK}));
            r.application().exit(0);
        },
    });
    EXPECT_EQ(code, 0);
}

TEST(DesktopHostNoDisplayTest, SaysSoInOneLineAndExitsWith2) {
    ScopedEnv video("SDL_VIDEODRIVER", "tavirelle-no-such-driver");
    std::ostringstream messages;
    DesktopOptions options;
    options.mute = true;
    EXPECT_EQ(DesktopHost(options, messages).run(), 2);
    EXPECT_EQ(messages.str(), "tavirelle: no display available (SDL: " + std::string(SDL_GetError()) +
                                  "); run with --headless --script FILE\n");
    EXPECT_NE(messages.str().find("tavirelle-no-such-driver"), std::string::npos) << messages.str();
}

} // namespace
} // namespace tav::app
