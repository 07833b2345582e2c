// Units on a real timeline, pointer and frame loop: the standard buttons wired by name and by their
// smart classes, buttons disabled until the transition is reported done, the one game event a unit
// raises, output events, outside pages through the gateway with logged clicks.
#include "framework/FrameworkClasses.h"
#include "framework/buttons/smart/LogoButton.h"
#include "framework/buttons/smart/NextButton.h"
#include "framework/error/FatalErrorCapture.h"
#include "framework/global/Globals.h"
#include "framework/items/PointerFixture.h"
#include "framework/log/Logger.h"
#include "framework/main/GameData.h"
#include "framework/main/GameState.h"
#include "framework/units/Unit.h"
#include "platform/net/WebClient.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

using Lines = std::vector<std::string>;

/// A unit whose protected operations the tests call.
class ProbeUnit : public Unit {
    TAV_CLASS(ProbeUnit, tav::fw::Unit, "tests")

  public:
    using Unit::getUnitGameData;
    using Unit::goBack;
    using Unit::goNext;
    using Unit::goReplay;
    using Unit::print;
    using Unit::save;
    int transitionsDone = 0;

  protected:
    // The base construction runs first, then the unit sets its own values. They come back in the
    // results below: "play" and "fade" in the raised events, "menu" as the zone the buttons learn
    // and the log lines show.
    void construct() override {
        Unit::construct();
        game_zone = "menu";
        next_frame = "play";
        transition = "fade";
    }
    void transitionDone() override { ++transitionsDone; }
};

// The constructor describes symbols in the library, without creating any clip. Each test then
// creates what it needs, so globals and services can be prepared before the unit is constructed.
class UnitTest : public test::PointerFixture {
  protected:
    UnitTest() {
        // The symbols name their classes as text, so the framework classes and ProbeUnit have to
        // be registered before the library creates a clip from them.
        registerFrameworkClasses();
        ClassRegistry::global().add<ProbeUnit>();
        // Each button is a one-frame symbol with a face scaled to 50 by 50, the size that tap()
        // relies on. The class name alone decides which button it becomes.
        auto button = [this](const char* cls) {
            test::SymbolBuilder b(std::string(cls) + "Art", 1);
            b.className(cls).square(1, "face", 1, 1, {0, 0, 5, 5});
            return test::add(*lib, b);
        };
        const Symbol* next = button("NextButton");
        const Symbol* back = button("BackButton");
        const Symbol* logo = button("LogoButton");
        const Symbol* movie = button("MovieButton");
        test::SymbolBuilder deep("Panel", 1);
        // This button sits one level below the unit, inside a plain clip, to show that enabling
        // and disabling reach nested buttons too.
        deep.clip(1, movie, "deep_button", 1, 1, {0, 0});
        const Symbol* panel = test::add(*lib, deep);
        test::SymbolBuilder menuArt("MenuArt", 1);
        menuArt.className("ProbeUnit")
            .clip(1, next, "next_button", 1, 1, {0, 0})
            .clip(2, back, "back_button", 1, 1, {100, 0})
            .clip(3, logo, "logo_button", 1, 1, {200, 0})
            .clip(4, movie, "more_games_button", 1, 1, {300, 0})
            .clip(5, panel, "panel", 1, 1, {400, 0});
        const Symbol* menu = test::add(*lib, menuArt);
        test::SymbolBuilder screensArt("Screens", 3);
        // The unit spans all three frames, so moving the screens between them keeps the same unit.
        // Frames 1 and 2 have labels and frame 3 has none, which the replay cases need.
        screensArt.label("menu", 1).label("again", 2).clip(1, menu, "menu", 1, 3, {0, 100});
        test::add(*lib, screensArt);
        test::SymbolBuilder stray("Stray", 1);
        stray.clip(1, next, "next_button", 1, 1);
        test::add(*lib, stray);
    }

    /// The screens clip on the stage, its unit created, listening for unit events.
    void start() {
        screens = lib->create("Screens");
        // The three-frame clip is held on frame 1. Left playing, it would change the label that a
        // replay reads.
        screens->stop();
        screens->addEventListener(GameEvent::UNIT_DONE, Listener::make([this](GameEvent& e) {
                                      auto p = e.paramsAs<GameEventUnitDoneParameter>();
                                      // An event becomes one line of type, next frame, transition
                                      // and count. An empty next frame leaves two spaces in a row,
                                      // as in "TYPE_BACK  fade 1".
                                      done.push_back(p->type + " " + p->next_frame + " " + p->transition +
                                                     " " + std::to_string(p->count));
                                  }));
        screens->addEventListener(GameEvent::UNIT_OUTPUT, Listener::make([this](GameEvent& e) {
                                      auto p = e.paramsAs<GameEventUnitOutputParameter>();
                                      done.push_back(p->type + " " + p->mc->name() +
                                                     (p->rect ? " rect" : ""));
                                  }));
        stage().addChild(screens);
        frames(1);
        unit = std::dynamic_pointer_cast<ProbeUnit>(screens->getChildAt(0)->shared_from_this());
        ASSERT_TRUE(unit);
    }
    void transitionDone() {
        GameEvent e(GameEvent::TRANSITION,
                    std::make_shared<GameEventTransitionParameter>(GameEventTransitionParameter::TYPE_DONE));
        // The report is dispatched on the screens clip, not on the unit, and the unit has to pick
        // it up from there.
        screens->dispatchEvent(e);
    }
    BaseButton& button(const char* path) {
        // Nothing checks the result, so the path must lead to an existing button below the unit.
        return *static_cast<BaseButton*>(Util::getDisplayObjectByPath(*unit, path));
    }
    /// Taps the unit's button at `x` (each is 50 by 50 on the unit's row at y 100).
    void tap(double x) { tapAt(x + 25, 125); }

    std::shared_ptr<ClipLibrary> lib = ClipLibrary::make();
    std::shared_ptr<Clip> screens;
    std::shared_ptr<ProbeUnit> unit;
    Lines done;
};

TEST_F(UnitTest, ButtonsWaitDisabledUntilTheTransitionIsDone) {
    start();
    for (const char* path : {"next_button", "back_button", "logo_button", "panel/deep_button"})
        EXPECT_FALSE(button(path).enabled()) << path;
    // A tap on a disabled button must not raise anything, nor use up the one event the unit may
    // raise.
    tap(0);
    EXPECT_TRUE(done.empty());
    transitionDone();
    EXPECT_EQ(unit->transitionsDone, 1);
    for (const char* path : {"next_button", "back_button", "logo_button", "panel/deep_button"})
        EXPECT_TRUE(button(path).enabled()) << path;
    EXPECT_EQ(button("logo_button").buttonFunc().zone(), "menu") << "buttons learn their unit's zone";
}

TEST_F(UnitTest, OnlyTheFirstRequestToMoveOnIsRaised) {
    start();
    transitionDone();
    tap(0);
    tap(0);
    tap(100);
    // This call bypasses the disabled buttons, so it shows that the unit itself remembers having
    // raised its event. Disabling the buttons alone would not hold it back.
    unit->goBack(3);
    EXPECT_EQ(done, (Lines{"TYPE_NEXT play fade 0"}));
    EXPECT_FALSE(button("back_button").enabled()) << "disabled for good";
    transitionDone();
    EXPECT_FALSE(button("back_button").enabled()) << "a late report does not bring them back";
}

TEST_F(UnitTest, GoingBackCountsAtLeastOneAndReplayUsesTheParentsLabel) {
    struct Case {
        std::function<void(ProbeUnit&)> go;
        int frame;
        const char* raised;
    };
    // A count of 0 is lifted to 1 when going back. Empty arguments to goNext() fall back to the
    // unit's own "play" and "fade". A replay takes the label of the parent's frame: "again" on
    // frame 2, but on the unlabelled frame 3 it falls back to "play".
    for (const Case& c : {Case{[](ProbeUnit& u) { u.goBack(0); }, 1, "TYPE_BACK  fade 1"},
                          Case{[](ProbeUnit& u) { u.goBack(2, "slide"); }, 1, "TYPE_BACK  slide 2"},
                          Case{[](ProbeUnit& u) { u.goNext("", ""); }, 1, "TYPE_NEXT play fade 0"},
                          Case{[](ProbeUnit& u) { u.goReplay(); }, 2, "TYPE_NEXT again fade 0"},
                          Case{[](ProbeUnit& u) { u.goReplay("wipe"); }, 3, "TYPE_NEXT play wipe 0"}}) {
        SCOPED_TRACE(c.raised);
        done.clear();
        // Every case needs a fresh unit, because a unit raises its event once. The transition is
        // not reported done here, so these direct calls work before the buttons are enabled.
        start();
        screens->gotoAndStop(c.frame);
        c.go(*unit);
        EXPECT_EQ(done, (Lines{c.raised}));
        // The old screens leave the stage before start() replaces them in the next round.
        stage().removeChild(screens.get());
    }
}

TEST_F(UnitTest, SaveAndPrintAskTheDriver) {
    start();
    unit->save(screens, Rect{0, 0, 10, 10});
    unit->print(unit);
    // Both requests get through, so output events are not limited to one as moving on is. The
    // rectangle is optional, and the first name is read from the clip because it was given none.
    EXPECT_EQ(done, (Lines{"TYPE_SAVE " + screens->name() + " rect", "TYPE_PRINT menu"}));
}

TEST_F(UnitTest, OutsideClicksGoThroughTheGatewayAndAreLogged) {
    auto web = makeStubWebClient(runtime);
    // The stub keeps requests in a list instead of sending them, so the test can count them and
    // read their fields.
    runtime.services().web = web;
    Globals::addObject(
        Value(std::make_shared<Logger>("tour", "http://games.invalid/", "http://log.invalid/l")),
        Globals::LOGGER);
    start();
    transitionDone();
    test::LogCapture log;
    tap(200); // the logo button: its own click function and the unit's, both logged
    tap(300); // more games
    EXPECT_EQ(log.lines(),
              (Lines{"[Logger] Message: Logged [tour] [http://games.invalid/] [menu] [logo_button]",
                     "[Logger] Message: Logged [tour] [http://games.invalid/] [menu] [logo_button]",
                     "[Logger] Message: Logged [tour] [http://games.invalid/] [menu] "
                     "[more_games_button]"}));
    // Two requests come from the logo and one from more games, in the order of the taps. Index 2
    // is therefore the last one, and its first field carries the button's name.
    ASSERT_EQ(web->requests().size(), 3u);
    EXPECT_EQ(web->requests()[2].fields[0].value, "more_games_button");
}

TEST_F(UnitTest, TheGameDataComesFromTheGlobalsAtConstruction) {
    auto state = std::make_shared<GameState>("menu");
    // The global has to be set before start(), since the unit takes its game data from there while
    // it is being constructed.
    Globals::addObject(Value(state->getGameData()), Globals::GAME_DATA);
    start();
    EXPECT_EQ(unit->game_data(), state->getGameData());
    // Both ways lead to one object: the value taken from the globals, and the lookup that begins
    // at the unit itself.
    EXPECT_EQ(unit->getUnitGameData(), state->getGameData()) << "the nearest unit at or above";
}

TEST_F(UnitTest, ASmartButtonOutsideEveryUnitIsFatal) {
    test::FatalErrorCapture fatal;
    auto stray = lib->create("Stray");
    stage().addChild(stray);
    // Creating the stray clip and adding it to the stage pass without complaint. The button looks
    // for its unit when it is created in the first frame, so that frame is what must be wrapped to
    // catch the error.
    const std::string message = fatal.fatalMessage([&] { frames(1); });
    EXPECT_NE(message.find(
                  "[Code: 107] Object of type framework.buttons.smart::NextButton has an invalid location"),
              std::string::npos)
        << message;
}

} // namespace
} // namespace tav::fw
