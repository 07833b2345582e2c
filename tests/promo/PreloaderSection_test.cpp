// The preloader section over the real game (--preloader): its links, the frames its controls go live at,
// and its play button, which leads to the start page and takes the section away.
#include "BuildSettings.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/events/MouseEvent.h"
#include "platform/net/LinkOpener.h"
#include "platform/time/Clock.h"
#include "platform/timeline/ClipLibrary.h"
#include "promo/PreloaderOverlay.h"
#include "promo/PreloaderSection.h"
#include "promo/PromoClasses.h"
#include "shell/GameRoot.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

namespace tav::promo {
namespace {

using test::GameSession;

// Plays the preloader section inside a full game session and follows it from the first frame to
// its removal. Scripted taps and presses go in, and the results are read from the captured log,
// the link opener, the recorded sounds and the root's current frame. The section's timeline only
// moves as the session runs frames, so a test first brings it to the wanted frame and then touches
// a control. The last tests leave the fixture to cover missing art and a start without the
// section.
bool sentALink(const test::LogCapture& log) {
    return log.count("Network: link ") > 0;
}

class PreloaderTest : public ::testing::Test {
  protected:
    PreloaderTest() : session(30, {}, app::Opening::Preloader) {}
    // The lookup is repeated on every call, so the result follows the display list: it is null
    // once the section has been taken away.
    PreloaderSection* section() { return dynamic_cast<PreloaderSection*>(session.find("preloader")); }
    /// Runs frames until the section stands on `frame`.
    void runTo(int frame) {
        // The limit of 400 frames turns a frame that is never reached into a failure instead of an
        // endless loop. The section must exist, since its pointer is used unchecked. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(session.runUntil([&] { return section()->currentFrame() == frame; }, 400)) << frame;
    }

    GameSession session;
    test::LogCapture log;
};

TEST_F(PreloaderTest, IsShownOverTheScreensAsTheGameStarts) {
    ASSERT_NE(section(), nullptr);
    game::GameRoot& root = session.root();
    EXPECT_EQ(root.getChildAt(root.numChildren() - 1), section()) << "above everything the root shows";
    EXPECT_EQ(root.currentLabel(), "startpage") << "the start-up does not wait for it";
    EXPECT_GE(section()->totalFrames(), PreloaderSection::PLAY_FRAME);
    session.play("wait 60");
    EXPECT_EQ(section()->parent(), &root);
}

TEST_F(PreloaderTest, TheBackgroundAndEachButtonLinkToTheirCategoryFromTheirOwnFrame) {
    const std::string host = "portal-mirror.example.org";
    session.runtime().services().rootAddress = "https://" + host + "/tavirelle/";
    // The walk depends on LINKS being ordered by armedAt. The section plays forward and stops at
    // its play button, so a smaller frame after a larger one would never come round and runTo
    // would use up its limit.
    for (const PreloaderSection::CategoryLink& link : PreloaderSection::LINKS) {
        SCOPED_TRACE(link.control);
        const std::string path = std::string("preloader/") + link.control;
        // A control armed on frame 1 has no earlier frame on which it could be tried dead.
        if (link.armedAt > 1) {
            runTo(link.armedAt - 1);
            log.clearLines();
            session.play("tap " + path);
            EXPECT_FALSE(sentALink(log)) << "dead on frame " << link.armedAt - 1;
        }
        runTo(link.armedAt);
        // Clearing here leaves exactly one link line to compare, so a second link sent by the same
        // tap would fail the test too.
        log.clearLines();
        session.play("tap " + path);
        const std::string expected = "Network: link " + std::string(settings::PORTAL_URL) +
                                     std::string(link.path) + "?utm_campaign=tavirelle&utm_source=" + host +
                                     "&utm_medium=game_referral&utm_content=" + std::string(link.placement) +
                                     " in window _blank";
        EXPECT_EQ(log.lines(), std::vector<std::string>{expected});
    }
    EXPECT_TRUE(session.plays("clk").empty()) << "the section plays no sounds";
}

TEST_F(PreloaderTest, ItsLogosLinkThePortalAndOpenThePartnerSite) {
    runTo(12); // the portal's logo has dropped in
    session.play("tap preloader/logo");
    EXPECT_EQ(log.count("&utm_content=preloader_logo in window _blank"), 1u);
    EXPECT_EQ(log.count(std::string("Network: link ") + settings::PORTAL_URL + "?utm_campaign="), 1u)
        << "the query right after the host";
    session.play("tap preloader/partner");
    // The partner's address is looked for in the opener, not in the gateway's log lines. Casting
    // to a reference throws std::bad_cast if the session holds another kind of opener.
    auto& opener = dynamic_cast<RecordingLinkOpener&>(*session.runtime().services().links);
    EXPECT_EQ(opener.opened(), std::vector<std::string>{settings::PARTNER_SITE});
    EXPECT_TRUE(session.plays("clk").empty());
}

TEST_F(PreloaderTest, ThePlayButtonGoesLiveAtItsFrameAndLeadsToTheStartPage) {
    runTo(PreloaderSection::PLAY_FRAME - 1);
    session.root().gotoAndStop(3); // somewhere else than the start page, to see the press move the root
    // On the frame before PLAY_FRAME a whole press and release must leave no log line and keep the
    // root on frame 3.
    session.play("press preloader/playButton");
    session.play("release");
    EXPECT_EQ(log.count("function ADFASDFSD"), 0u);
    EXPECT_EQ(session.root().currentFrame(), 3);

    runTo(PreloaderSection::PLAY_FRAME);
    // Five more frames show that the section stays on PLAY_FRAME and does not merely pass through
    // it.
    session.play("wait 5");
    EXPECT_EQ(section()->currentFrame(), PreloaderSection::PLAY_FRAME)
        << "the section stops on its play button";
    int completions = 0;
    section()->addEventListener(Event::COMPLETE, Listener::make([&](Event&) { ++completions; }));
    Clip* play = session.clip("preloader/playButton");

    // Press and release are played apart because they do different work: the press moves the root
    // to frame 2, the release sends COMPLETE and removes the section.
    session.play("press preloader/playButton");
    EXPECT_EQ(log.count("function ADFASDFSD"), 1u);
    EXPECT_EQ(session.root().currentFrame(), 2) << "at the press, before the release";
    EXPECT_TRUE(session.root().isPlaying() == false);
    EXPECT_EQ(completions, 0);

    // The release takes the section off the root and the button with it. This shared pointer keeps
    // the button alive, so its listeners can still be examined below.
    auto keep = play->shared_from_this();
    session.play("release");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(play->hasEventListener(MouseEvent::CLICK)) << "the click handler removes itself";
    EXPECT_TRUE(play->hasEventListener(MouseEvent::MOUSE_DOWN));
    EXPECT_EQ(session.find("preloader"), nullptr) << "the game under it is reachable";
    // The tap has to reach the start button and lead to the storyline, which fails if something
    // left over the game still takes the mouse.
    session.play("wait 45\ntap ani/start_btn\nexpect-label storyline");
}

// One library grows through three stages: no section symbol, a symbol without the section's class,
// and a symbol with the class but no controls. The first two must give null, the third a working
// section.
TEST(PreloaderArtTest, MissingArtGivesLogLinesAndNoSection) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    registerPromoClasses();
    auto library = ClipLibrary::make();
    test::SymbolBuilder root("Root", 2);
    test::add(*library, root);
    std::shared_ptr<Clip> game = library->create("Root", &runtime.stage());
    test::LogCapture log;

    EXPECT_EQ(showPreloader(*game), nullptr);
    EXPECT_EQ(log.count("no symbol \"PreloaderSection\""), 1u);

    test::SymbolBuilder plain("PreloaderSection", 1); // a plain clip, not of the section's class
    test::add(*library, plain);
    // The symbol now exists but makes a plain clip. The result is null, and the child count shows
    // that this clip does not stay on the game.
    EXPECT_EQ(showPreloader(*game), nullptr);
    EXPECT_EQ(game->numChildren(), 0) << "nothing is left over the game";

    // The class on bare art: each control it cannot find is one log line, and the page still ends.
    test::SymbolBuilder bare("PreloaderSection", PreloaderSection::PLAY_FRAME);
    bare.className("PreloaderSection");
    test::add(*library, bare);
    log.clearLines();
    PreloaderSection* section = showPreloader(*game);
    ASSERT_NE(section, nullptr);
    // The section starts on frame 1, so PLAY_FRAME - 1 ticks bring it to PLAY_FRAME. The clock is
    // advanced before each tick so that the runtime sees the new time.
    for (int n = 1; n < PreloaderSection::PLAY_FRAME; ++n) {
        clock.advanceFrame();
        runtime.tick();
    }
    EXPECT_EQ(section->currentFrame(), PreloaderSection::PLAY_FRAME);
    EXPECT_FALSE(section->isPlaying());
    EXPECT_EQ(log.count("PreloaderSection: no \""), 8u) << "bg, six buttons and the play button";
}

TEST(PreloaderOffTest, WithoutTheOptionTheGameStartsOnTheTitle) {
    GameSession s;
    EXPECT_EQ(s.find("preloader"), nullptr);
    EXPECT_EQ(s.root().currentLabel(), "startpage");
}

} // namespace
} // namespace tav::promo
