// The desktop host end to end on SDL's dummy video driver (a window with no screen): pointer input through
// the window's scale, the hand cursor, touch, resizing, the back key, closing and exit codes.
#include "app/desktop/DesktopHost.h"

#include "app/ObjectPath.h"
#include "platform/Runtime.h"
#include "platform/ads/AdMobExtension.h"
#include "platform/display/Clip.h"
#include "platform/events/KeyEvent.h"
#include "platform/media/SilentSoundSystem.h"
#include "platform/net/LinkOpener.h"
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

namespace tav::app {
namespace {

TEST_F(DesktopHostTest, HouseAdsKeepAStripAboveTheStageForTheirBanner) {
    options.ads.kind = AdNetworkKind::House;
    std::shared_ptr<RecordingLinkOpener> links = makeRecordingLinkOpener();
    std::vector<std::function<void(Runtime&)>> steps{
        [&](Runtime& r) {
            int w = 0, h = 0;
            SDL_GetWindowSize(hostWindow(), &w, &h);
            EXPECT_EQ(w, 800);
            EXPECT_EQ(h, 680) << "the stage and an 80-pixel strip";
            r.services().links = links;
            r.services().admob->init("ca-app-pub-1234567890123456/1234567890");
            r.services().admob->showAd(BannerType::SmartBanner, HorizontalAlignment::Left,
                                       VerticalAlignment::Top);
            pushMouse(SDL_MOUSEMOTION, 400, 380);
        },
        [&](Runtime& r) {
            EXPECT_EQ(r.stage().pointer(), (Point{400, 300})) << "the stage starts below the strip";
            pushMouse(SDL_MOUSEMOTION, 400, 40);
        },
        [&](Runtime& r) {
            EXPECT_EQ(r.stage().pointer(), (Point{400, 300})) << "the strip is not the stage";
        },
    };
    for (int k = 0; k < 60; ++k) // the banner arrives 400 ms after it is asked for
        steps.emplace_back([](Runtime&) {});
    steps.emplace_back([&](Runtime&) {
        pushMouse(SDL_MOUSEBUTTONDOWN, 300, 40);
        pushMouse(SDL_MOUSEBUTTONUP, 300, 40);
    });
    steps.emplace_back([&](Runtime& r) {
        EXPECT_EQ(links->opened().size(), 1u) << "a press on the banner opens the portal";
        EXPECT_FALSE(r.stage().isPointerDown());
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        push(quit);
    });
    EXPECT_EQ(run(std::move(steps)), 0) << messages.str();
}

} // namespace
} // namespace tav::app
