// The desktop host end to end on SDL's dummy video driver (a window with no screen): pointer input through
// the window's scale and letterbox, the hand cursor, touch, resizing, the back key, closing and exit codes,
// the log's place, recording a game and replaying it headless, and watching a script.
#include "app/desktop/DesktopHost.h"

#include "BuildSettings.h"
#include "app/ObjectPath.h"
#include "app/RunArgs.h"
#include "platform/Runtime.h"
#include "platform/ads/AdMobExtension.h"
#include "platform/core/Random.h"
#include "platform/display/Clip.h"
#include "platform/events/KeyEvent.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Screenshot.h"
#include "platform/media/SilentSoundSystem.h"
#include "platform/net/LinkOpener.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <SDL2/SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace tav::app {
namespace {

using test::ScopedEnv;
using test::TempFolder;

const std::string DEMO_ASSETS = std::string(TAVIRELLE_TEST_DATA) + "/demo";

// Takes the event by value, so a caller can push the same one again. SDL only queues it here: the
// host handles it in a later frame, which is why a step pushes input and the next step checks the
// effect.
void push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Coordinates are window pixels, not stage units. SDL stores them as integers, so the cast drops a
// fraction: 200.5 arrives as 200. Any type other than motion is filled in as a left-button event.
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

// Only the key symbol is set; the scan code and modifiers stay zero, so a test cannot rely on
// them.
void pushKey(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    push(e);
}

/// The window the host made (the only one in this process while it runs).
SDL_Window* hostWindow() {
    // SDL numbers its windows upwards from 1, so the scan returns the lowest live id without the
    // host having to hand out its window.
    for (Uint32 id = 1; id < 1000; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

/// The colour the host's window shows at (x, y) in pixels, as 0xRRGGBB.
std::uint32_t shownPixel(int x, int y) {
    // Fetched anew on each call, because a resize makes the earlier window surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(hostWindow());
    // The fallback has bits set above the low 24, so it can equal no real 0xRRGGBB value: a
    // missing surface or a point outside it fails a colour comparison instead of matching by
    // chance.
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0xdeadbeef;
    // The pitch is in bytes, so the row is found in bytes first and only then read as 32-bit
    // pixels. This needs a window surface with four bytes a pixel.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    Uint8 r = 0, g = 0, b = 0;
    // SDL unpacks the channels by the surface's own format, so the result does not depend on their
    // order in memory.
    SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b);
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

/// How many pixels of the stage's picture the window shows otherwise, the stage's top left at (x, y).
int pixelsUnlikeTheStage(Stage& stage, int x, int y) {
    // The picture is taken once and compared pixel for pixel, so the count means something only
    // while the window shows the stage at scale 1. The mask drops the picture's alpha byte, which
    // shownPixel does not return.
    const BitmapData picture = stagePicture(stage);
    int unlike = 0;
    for (int j = 0; j < picture.height(); ++j)
        for (int i = 0; i < picture.width(); ++i)
            if (shownPixel(x + i, y + j) != (picture.pixel(i, j) & 0xffffff)) ++unlike;
    return unlike;
}

// The cast is to a reference, so a first child that is not a Clip throws std::bad_cast and fails
// the test there.
Clip& rootClip(Runtime& runtime) {
    return dynamic_cast<Clip&>(*runtime.stage().getChildAt(0));
}

/// A host on the dummy video driver whose frames run the steps in order, one step a frame; the host's
/// own exit (or the last step pushing a quit) ends it.
class DesktopHostTest : public ::testing::Test {
  protected:
    DesktopHostTest() : video("SDL_VIDEODRIVER", "dummy"), state("XDG_STATE_HOME", temp.path().c_str()) {
        options.assetsDir = DEMO_ASSETS; // the demo library, not the game's art
        options.mute = true;
        // A frame is 10 ms at this rate. The frame counts and clock values expected in the tests
        // below are worked out from it.
        options.fps = 100;
        options.seed = 1;
    }
    // This body runs before the members are destroyed, so the log has let go of its file by the
    // time the temporary folder goes.
    ~DesktopHostTest() override { debugLog().useStream(&std::cerr); } // the host moved it to a file

    // Runs a whole host from start to exit and returns its exit code. Step k runs after frame k,
    // so it sees what that frame did with the events pushed by step k - 1. When the steps run out
    // the frames go on until something ends the host.
    int run(std::vector<std::function<void(Runtime&)>> steps) {
        std::size_t next = 0;
        // The callback refers to this call's own steps and counter, so each run installs a new one
        // before it starts the host.
        options.afterFrame = [&](Runtime& runtime, std::uint64_t frames) {
            ++framesSeen;
            lastFrames = frames;
            if (next < steps.size()) steps[next++](runtime);
        };
        int code = DesktopHost(options, messages).run();
        // A host that stops early would skip the checks in the remaining steps without a trace;
        // this count turns that into a failure.
        EXPECT_EQ(next, steps.size()) << "the host stopped before every step ran";
        return code;
    }

    ScopedEnv video;
    // Must stay declared before the state variable below: members are initialised in this order,
    // and that one takes its value from this folder's path.
    TempFolder temp;
    ScopedEnv state;
    DesktopOptions options;
    std::ostringstream messages;
    // Adds up over all runs of one test, while lastFrames is overwritten with the host's own frame
    // number.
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
            // At scale 0.5 a stage point lies at half its coordinates in the window.
            pushMouse(SDL_MOUSEMOTION, tap.x / 2, tap.y / 2);
        },
        [&](Runtime& r) {
            // The tolerance covers the integer cut in pushMouse: a stage x of 401 is sent as 200
            // instead of 200.5 and comes back as 400. Less than one window pixel is lost, which is
            // less than 2 stage units.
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
            // Without keepAspect each axis has its own scale: 500 / 1000 * 800 = 400 and 100 / 200
            // * 600 = 300. The move was pushed one step after the resize, so that the new size was
            // already in force.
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
    // Declared outside the steps because the listener added in the first step still writes to it
    // while later frames run.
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
            // Three events give two entries: Escape and the Android back key both arrive as BACK,
            // and the key-up adds nothing because only KEY_DOWN is listened for.
            EXPECT_EQ(keys, (std::vector<int>{Keys::BACK, Keys::BACK}));
            r.application().exit(0);
        },
    });
    EXPECT_EQ(code, 0);
}

TEST(DesktopHostNoDisplayTest, SaysSoInOneLineAndExitsWith2) {
    // This test does without the fixture, whose dummy driver would give the host a window. A
    // driver name SDL does not know makes the video start fail.
    ScopedEnv video("SDL_VIDEODRIVER", "tavirelle-no-such-driver");
    std::ostringstream messages;
    DesktopOptions options;
    options.mute = true;
    EXPECT_EQ(DesktopHost(options, messages).run(), 2);
    EXPECT_EQ(messages.str(), "tavirelle: no display available (SDL: " + std::string(SDL_GetError()) +
                                  "); run with --headless --script FILE\n");
    // The line above builds its expectation from SDL's error text, so it would also hold for an
    // empty error. This check makes sure that the reason really names the driver.
    EXPECT_NE(messages.str().find("tavirelle-no-such-driver"), std::string::npos) << messages.str();
}

TEST_F(DesktopHostTest, KeepAspectLetterboxesTheStageAndMapsThePointerThroughIt) {
    options.keepAspect = true;
    int code = run({
        [&](Runtime&) { SDL_SetWindowSize(hostWindow(), 1000, 200); }, // the stage: 266.7 x 200, centred
        [&](Runtime&) { pushMouse(SDL_MOUSEMOTION, 500, 100); },
        [&](Runtime& r) {
            // The scale is the smaller of 1000 / 800 and 200 / 600, so 1/3. The stage is 266.7
            // pixels wide with a bar of 366.7 on each side, and the window's middle is still the
            // stage's middle.
            EXPECT_EQ(r.stage().pointer(), (Point{400, 300}));
            pushMouse(SDL_MOUSEMOTION, 400, 50); // 33.3 px into the stage's area, a quarter down
        },
        [&](Runtime& r) {
            // (400 - 366.7) * 3 = 100 and 50 * 3 = 150. The tiny tolerance is for rounding in the
            // division by three.
            EXPECT_NEAR(r.stage().pointer().x, 100, 1e-9);
            EXPECT_NEAR(r.stage().pointer().y, 150, 1e-9);
            pushMouse(SDL_MOUSEMOTION, 100, 100); // in the left bar: off the stage
        },
        [&](Runtime& r) {
            // A point in the bar is not clamped to the edge: (100 - 366.7) * 3 gives about -800,
            // so nothing on the stage lies under the pointer.
            EXPECT_LT(r.stage().pointer().x, 0);
            r.application().exit(0);
        },
    });
    EXPECT_EQ(code, 0) << messages.str();
}

TEST_F(DesktopHostTest, KeepsItsLogInTheStateFolderAndTheTerminalQuiet) {
    int code = run({[](Runtime& r) { r.application().exit(0); }});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(messages.str(), "");
    debugLog().useStream(&std::cerr); // closes the file
    // The fixture points XDG_STATE_HOME at the temporary folder, so the default log lands under it
    // and not in the user's own state folder.
    const std::string log = test::readText(temp / "tavirelle/tavirelle.log");
    EXPECT_NE(log.find("demo: intro"), std::string::npos) << log;

    options.logPath = (temp / "named.log").string();
    EXPECT_EQ(run({[](Runtime& r) { r.application().exit(0); }}), 0);
    debugLog().useStream(&std::cerr);
    EXPECT_NE(test::readText(temp / "named.log").find("demo: intro"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(temp / "tavirelle/tavirelle.1.log")) << "--log FILE leaves it";
}

/// The stage's pixels from a PNG file; empty when it cannot be read.
std::vector<unsigned char> pngPixels(const std::filesystem::path& file, int& width, int& height) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    std::vector<unsigned char> pixels;
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // asked. The sizes are then left untouched and the surface is still destroyed below.
    if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
        width = cairo_image_surface_get_width(png);
        height = cairo_image_surface_get_height(png);
        const unsigned char* data = cairo_image_surface_get_data(png);
        // Copies whole rows with their padding. Pictures of the same size and format have the same
        // stride, so two results can be compared byte for byte.
        pixels.assign(data, data + static_cast<std::size_t>(cairo_image_surface_get_stride(png)) * height);
    }
    cairo_surface_destroy(png);
    return pixels;
}

TEST_F(DesktopHostTest, ARecordedGameReplaysHeadlessToTheSameScreenAndState) {
    // The real game, seeded from the time of day: the recording must carry the seed.
    options.assetsDir = settings::ASSET_DIR;
    options.seed.reset();
    options.recordPath = (temp / "game.txt").string();
    // These idle frames let the title reach the point where its start button can be pressed; the
    // next step asserts that it can.
    std::vector<std::function<void(Runtime&)>> steps(44, [](Runtime&) {}); // the title's intro
    Point start;
    steps.push_back([&](Runtime& r) {
        std::optional<Point> p = findTapPoint(r.stage(), *resolvePath(rootClip(r), "ani/start_btn").object);
        ASSERT_TRUE(p) << "the start button is not live";
        start = *p;
        // The pointer first stops 30 units left of the button, moves onto it one frame later and
        // presses in the frame after that, so the recording holds moves as well as a press.
        pushMouse(SDL_MOUSEMOTION, start.x - 30, start.y);
    });
    steps.push_back([&](Runtime&) { pushMouse(SDL_MOUSEMOTION, start.x, start.y); });
    steps.push_back([&](Runtime&) {
        pushMouse(SDL_MOUSEBUTTONDOWN, start.x, start.y);
        pushMouse(SDL_MOUSEBUTTONUP, start.x, start.y);
        pushKey(SDL_KEYDOWN, SDLK_x); // no script name and no meaning to the game
    });
    // Gives the game time to leave the title after the press, so the recording ends on another
    // label than it began with.
    steps.insert(steps.end(), 25, [](Runtime&) {});
    std::string label;
    int frame = 0;
    steps.push_back([&](Runtime& r) {
        // Label, frame number and picture are all taken after the same frame, just before the
        // quit, so they describe the moment at which the recording ends.
        label = rootClip(r).currentLabel();
        frame = rootClip(r).currentFrame();
        ASSERT_TRUE(writeStageShot(r.stage(), (temp / "desktop.png").string()));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        push(quit);
    });
    ASSERT_EQ(run(steps), 0) << messages.str();
    EXPECT_EQ(label, "storyline") << "the recorded session pressed start";

    const std::string recorded = test::readText(temp / "game.txt");
    EXPECT_NE(recorded.find("\nseed "), std::string::npos) << recorded;
    // Both events were pushed in one step, so they must stand on adjacent lines with no wait
    // between them.
    EXPECT_NE(recorded.find("\ndown\nup\n"), std::string::npos) << recorded;
    // The label and frame become checks at the end of the script itself, so a replay that drifts
    // makes the headless run fail with its own message. The shot then saves the picture for the
    // comparison below.
    test::writeText(temp / "game.txt", recorded + "expect-label " + label + "\nexpect-frame . " +
                                           std::to_string(frame) + "\nshot replay.png\n");
    std::string err;
    // Kept in a variable because the argument list only holds a pointer into it.
    const std::string script = (temp / "game.txt").string();
    EXPECT_EQ(
        test::runArgs(
            {"--headless", "--fps", "100", "--script", script.c_str(), "--assets", settings::ASSET_DIR}, err),
        0)
        << err << recorded;

    int w = 0, h = 0, rw = 0, rh = 0;
    const std::vector<unsigned char> desktop = pngPixels(temp / "desktop.png", w, h);
    // The script names its shot without a folder, and the headless run puts it beside the script.
    const std::vector<unsigned char> replay = pngPixels(temp / "replay.png", rw, rh);
    // Two files that could not be read would both give empty vectors and compare as equal.
    ASSERT_FALSE(desktop.empty());
    EXPECT_EQ(rw, w);
    EXPECT_EQ(rh, h);
    EXPECT_TRUE(desktop == replay) << "the replay ends on another picture than the recorded game";
}

TEST_F(DesktopHostTest, WatchesAScriptAtItsFrameRateIgnoringThePlayer) {
    options.scriptPath = DEMO_ASSETS + "/demo.txt";
    int code = run({
        [](Runtime&) {
            pushMouse(SDL_MOUSEMOTION, 10, 10); // the player's input does not disturb the script
            pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
            pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
        },
    });
    // The demo ends with the back key, on frame time: wait 3, waitms 400 and waitms 200 at 100 fps.
    EXPECT_EQ(code, 0);
    EXPECT_EQ(messages.str(), "application exited with code 0\n");
    // At 10 ms a frame the waits take 3 + 40 + 20 = 63 frames. The Escape pushed after the first
    // frame would have ended the run much sooner had it reached the game.
    EXPECT_EQ(lastFrames, 63u);
}

TEST_F(DesktopHostTest, AWatchedScriptEndsOnAFailedCheckOrAClosedWindowElseThePlayerPlaysOn) {
    options.scriptPath = std::string(TAVIRELLE_TEST_DATA) + "/scripts/expect-fails.txt";
    // No steps are needed: the script ends the run by itself, and a failed check gives exit code
    // 1.
    EXPECT_EQ(run({}), 1);
    EXPECT_NE(messages.str().find("expect-fails.txt:4: expect-label: expected the root on label \"done\""),
              std::string::npos)
        << messages.str();

    // The stream collects the messages of every run in a test, so it is emptied before the next
    // one is checked.
    messages.str("");
    test::writeText(temp / "long.txt", "wait 100000\n");
    options.scriptPath = (temp / "long.txt").string();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(run({[](Runtime&) {}, [&](Runtime&) { push(quit); }}), 0);
    EXPECT_EQ(lastFrames, 2u) << "closing the window ends the script";
    EXPECT_EQ(messages.str(), "");

    test::writeText(temp / "short.txt", "wait 2\n");
    options.scriptPath = (temp / "short.txt").string();
    Point tap;
    // The script's two waits take the first two frames, matched by two empty steps, so the press
    // in the third step comes from the player alone.
    EXPECT_EQ(run({
                  [](Runtime&) {},
                  [](Runtime&) {},
                  [&](Runtime& r) { // the script is over: the player's input counts
                      tap = *findTapPoint(r.stage(), *resolvePath(rootClip(r), "startBtn").object);
                      pushMouse(SDL_MOUSEBUTTONDOWN, tap.x, tap.y);
                      pushMouse(SDL_MOUSEBUTTONUP, tap.x, tap.y);
                  },
                  [&](Runtime& r) {
                      EXPECT_EQ(rootClip(r).currentLabel(), "play");
                      // Four frames of 10 ms make 40. The exact value shows that the clock is
                      // still moved by frames and not by real time after the script has ended.
                      EXPECT_EQ(r.clock().nowMs(), 40) << "still on frame time";
                      push(quit);
                  },
              }),
              0);
}

TEST_F(DesktopHostTest, AWatchedScriptChecksTheSoundsThatPlayedWithOrWithoutAnAudioDevice) {
    test::writeText(temp / "sound.txt", "wait 2\nexpect-sound clk\nexpect-sound unlck\n");
    options.scriptPath = (temp / "sound.txt").string();
    // Both passes expect the same report, so the list of started sounds must not depend on whether
    // a device plays them.
    for (bool mute : {true, false}) {
        SCOPED_TRACE(mute ? "muted" : "with the mixer");
        options.mute = mute;
        messages.str("");
        EXPECT_EQ(run({[](Runtime& r) { r.services().sound->play({.name = "clk"}); }}), 1);
        EXPECT_NE(
            messages.str().find("sound.txt:3: expect-sound: expected the sound \"unlck\" to have started; "
                                "started: \"clk\""),
            std::string::npos)
            << messages.str();
    }
}

TEST_F(DesktopHostTest, AWatchedScriptIsSeededAsItWouldBeHeadless) {
    options.seed.reset();
    const struct {
        const char* script;
        std::optional<std::uint64_t> option;
        std::uint64_t seed;
    } cases[] = {
        {"seed 77\nwait 1\n", std::nullopt, 77},
        {"wait 1\n", std::nullopt, 0},
        {"seed 77\nwait 1\n", 5, 5}, // the command line wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        test::writeText(temp / "seeded.txt", c.script);
        options.scriptPath = (temp / "seeded.txt").string();
        options.seed = c.option;
        // A value that no case expects, so a step that never ran cannot pass for a right seed.
        std::uint64_t seen = 1234;
        EXPECT_EQ(run({[&](Runtime& r) {
                      seen = randomSource().seedValue();
                      r.application().exit(0);
                  }}),
                  0);
        EXPECT_EQ(seen, c.seed);
    }
}

TEST_F(DesktopHostTest, AWatchedScriptTakesItsShotsOnlyIntoAFolderGivenWithShots) {
    test::writeText(temp / "shots.txt", "wait 1\nshot one.png\n");
    options.scriptPath = (temp / "shots.txt").string();
    const auto close = [](Runtime&) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        push(quit);
    };
    // The idle step gives the script its one frame of waiting, so the shot is due by the time the
    // second step closes the window.
    EXPECT_EQ(run({[](Runtime&) {}, close}), 0) << messages.str();
    EXPECT_FALSE(std::filesystem::exists(temp / "one.png")) << "not beside the script";

    // The test does not create this folder; the run has to.
    options.shotsDir = (temp / "pictures").string();
    EXPECT_EQ(run({[](Runtime&) {}, close}), 0) << messages.str();
    EXPECT_TRUE(std::filesystem::exists(temp / "pictures/one.png"));
}

TEST_F(DesktopHostTest, AScriptOrRecordFileAtFaultStopsTheRunBeforeAWindowOpens) {
    options.recordPath = (temp / "no/such/folder/game.txt").string();
    // Code 2 stands for a run that could not start, unlike the 1 of a failed check.
    EXPECT_EQ(run({}), 2);
    EXPECT_EQ(messages.str(), "tavirelle: --record: cannot write \"" + options.recordPath +
                                  "\": No such file or directory\n");
    messages.str("");
    // Without this the second run would stop at the record file again and never get to the faulty
    // script.
    options.recordPath.clear();
    options.scriptPath = std::string(TAVIRELLE_TEST_DATA) + "/scripts/bad-line.txt";
    EXPECT_EQ(run({}), 2);
    EXPECT_NE(messages.str().find("bad-line.txt:"), std::string::npos) << messages.str();
    // Covers both runs above, since the count is not reset between them: neither came as far as a
    // frame.
    EXPECT_EQ(framesSeen, 0);
}

} // namespace
} // namespace tav::app

namespace tav::app {
namespace {

TEST_F(DesktopHostTest, HouseAdsKeepAStripAboveTheStageForTheirBanner) {
    options.ads.kind = AdNetworkKind::House;
    // The test keeps its own share of the opener, so it can still read the opened links after
    // handing it to the services.
    std::shared_ptr<RecordingLinkOpener> links = makeRecordingLinkOpener();
    std::vector<std::function<void(Runtime&)>> steps{
        [&](Runtime& r) {
            int w = 0, h = 0;
            SDL_GetWindowSize(hostWindow(), &w, &h);
            EXPECT_EQ(w, 800);
            EXPECT_EQ(h, 680) << "the stage and an 80-pixel strip";
            EXPECT_EQ(shownPixel(400, 40), 0xf6e8f4u) << "the strip waits for its banner";
            EXPECT_EQ(pixelsUnlikeTheStage(r.stage(), 0, 80), 0) << "the first frame, below the strip";
            // Put in place before the banner is asked for, so the later press is recorded here
            // instead of going to a real browser.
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
            // The pointer keeps the place it had before the move onto the strip; had the move been
            // passed on, y would have changed from 300.
            EXPECT_EQ(r.stage().pointer(), (Point{400, 300})) << "the strip is not the stage";
        },
    };
    // Sixty frames of 10 ms are 600 ms, which leaves a margor over the banner's delay.
    for (int k = 0; k < 60; ++k) // the banner arrives 400 ms after it is asked for
        steps.emplace_back([](Runtime&) {});
    steps.emplace_back([&](Runtime& r) {
        EXPECT_NE(shownPixel(400, 40), 0xf6e8f4u) << "the banner is drawn on the strip";
        EXPECT_EQ(pixelsUnlikeTheStage(r.stage(), 0, 80), 0) << "the stage's changed rows reach the window";
        pushMouse(SDL_MOUSEBUTTONDOWN, 300, 40);
        pushMouse(SDL_MOUSEBUTTONUP, 300, 40);
    });
    steps.emplace_back([&](Runtime& r) {
        EXPECT_EQ(links->opened().size(), 1u) << "a press on the banner opens the portal";
        // The press belongs to the strip alone: it opens one link and leaves the stage's pointer
        // up.
        EXPECT_FALSE(r.stage().isPointerDown());
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        push(quit);
    });
    EXPECT_EQ(run(std::move(steps)), 0) << messages.str();
}

TEST_F(DesktopHostTest, KeepAspectLetterboxesTheStageWithItsAdStripAsOne) {
    options.ads.kind = AdNetworkKind::House;
    options.keepAspect = true;
    int code = run({
        [](Runtime&) { SDL_SetWindowSize(hostWindow(), 1360, 680); }, // the 800 x 680 screen, bars of 280
        [](Runtime&) { pushMouse(SDL_MOUSEMOTION, 680, 380); },
        [](Runtime& r) {
            // The scale is the smaller of 1360 / 800 and 680 / 680, so 1, which leaves bars of
            // (1360 - 800) / 2 = 280. The pointer is then at 680 - 280 = 400 and 380 - 80 = 300.
            EXPECT_EQ(r.stage().pointer(), (Point{400, 300})) << "below the strip, inside the bars";
            EXPECT_EQ(shownPixel(100, 380), 0u) << "the bars are black";
            EXPECT_EQ(shownPixel(400, 40), 0xf6e8f4u) << "the strip inside the bars";
            // The stage's top left is moved by the bar in x and by the strip in y.
            EXPECT_EQ(pixelsUnlikeTheStage(r.stage(), 280, 80), 0);
            pushMouse(SDL_MOUSEMOTION, 100, 380);
        },
        [](Runtime& r) {
            // 100 - 280 = -180: as without a strip, a point in the left bar comes out negative.
            EXPECT_LT(r.stage().pointer().x, 0) << "a bar is off the stage";
            r.application().exit(0);
        },
    });
    EXPECT_EQ(code, 0) << messages.str();
}

} // namespace
} // namespace tav::app
