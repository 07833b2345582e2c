// The promotion clips on the real game: the links their clicks build, when they are armed, their sounds,
// and that a click never moves the game.
#include "BuildSettings.h"
#include "platform/display/Clip.h"
#include "platform/net/LinkOpener.h"
#include "platform/timeline/ClipLibrary.h"
#include "shell/GameRoot.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tav::promo {
namespace {

using test::GameSession;

// Clicks the promotion clips in a running game and compares the links, sounds and pointer state
// that follow. Clips are either the ones the screens already carry or a fresh "probe" placed on
// top of the root. Portal and social links show up as gateway log lines, while the partner link
// shows up as a request in the recording opener. The fixture sets an embedding address first, so
// portal links must name that host.
const std::string PORTAL = settings::PORTAL_URL;
constexpr const char* EMBEDDING_HOST = "arcade.example.org";

/// The gateway's log line for a portal link from the embedding host.
std::string linkLine(const std::string& path, const std::string& placement) {
    return "Network: link " + PORTAL + path + "?utm_campaign=tavirelle&utm_source=" + EMBEDDING_HOST +
           "&utm_medium=game_referral&utm_content=" + placement + " in window _blank";
}

// Keeps the gateway's lines only, so that other messages logged during a tap do not upset the
// exact comparisons.
std::vector<std::string> gatewayLines(const test::LogCapture& log) {
    std::vector<std::string> out;
    for (const std::string& line : log.lines())
        if (line.starts_with("Network: ")) out.push_back(line);
    return out;
}

/// The game as loaded from a web page on the embedding host.
class PromoClipsTest : public ::testing::Test {
  protected:
    // The frame rate is a parameter because the arming test needs frames far shorter than those at
    // 30 a second.
    explicit PromoClipsTest(int fps = 30) : session(fps) {
        session.runtime().services().rootAddress =
            std::string("http://") + EMBEDDING_HOST + "/games/tavirelle/";
    }
    /// An instance of `symbol` on top of the root, in the middle of the stage, reachable as "probe".
    Clip& probe(const char* symbol) {
        // The local shared pointer ends with this function, so the returned reference relies on
        // the root holding the clip. Callers must not use it after removeChild.
        std::shared_ptr<Clip> made = session.root().library()->create(symbol, &session.root());
        made->setName("probe");
        made->setPosition(400, 300);
        return *made;
    }
    RecordingLinkOpener& opener() {
        return dynamic_cast<RecordingLinkOpener&>(*session.runtime().services().links);
    }

    GameSession session;
    test::LogCapture log;
};

TEST_F(PromoClipsTest, MoreGamesNamesTheScreenItIsClickedOnAndLeavesTheGameThere) {
    // Frames 2 to 8 map to placements[frame - 2], so frame 2 expects "titlescreen" and frame 8
    // "buttonEndscreen". The button has another instance name on frame 8.
    for (int frame = 2; frame <= 8; ++frame) {
        SCOPED_TRACE("root frame " + std::to_string(frame));
        session.root().gotoAndStop(frame);
        const char* button = frame == 8 ? "more_btn" : "morbtn";
        log.clearLines();
        // Recorded sounds add up over the session, so the count before the tap is kept and the tap
        // must add exactly one.
        const std::size_t clicks = session.plays("clk").size();
        session.play(std::string("tap ") + button);
        const char* placements[] = {"titlescreen", "storyline", "level_select",   "makeup",
                                    "dressup",     "photo",     "buttonEndscreen"};
        EXPECT_EQ(gatewayLines(log), std::vector<std::string>{linkLine("/", placements[frame - 2])});
        EXPECT_EQ(session.plays("clk").size(), clicks + 1);
        EXPECT_EQ(session.root().currentFrame(), frame);
    }
    EXPECT_TRUE(opener().requests().empty()) << "the gateway opens no page";
}

TEST_F(PromoClipsTest, EveryPortalClipBuildsItsLinkWhenClicked) {
    // The panels numbered 3, 6, 9 and 12 stand for thumbnails 1 to 4 and promoted games 0 to 3.
    // PortalLogo is the row with an empty path, so its query follows the portal address without a
    // slash.
    const struct {
        const char* symbol;
        std::string line;
    } cases[] = {
        {"Logo1", linkLine("/", "logo")},
        {"PortalLogo", linkLine("", "preloader_logo")},
        {"FaceBook", std::string("Network: link ") + settings::FACEBOOK_PAGE + " in window _blank"},
        {"ThumbPanel3", linkLine(std::string("/play/") + settings::PROMOTED_GAMES[0], "simple|thumb1")},
        {"ThumbPanel6", linkLine(std::string("/play/") + settings::PROMOTED_GAMES[1], "simple|thumb2")},
        {"ThumbPanel9", linkLine(std::string("/play/") + settings::PROMOTED_GAMES[2], "simple|thumb3")},
        {"ThumbPanel12", linkLine(std::string("/play/") + settings::PROMOTED_GAMES[3], "simple|thumb4")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        Clip& clip = probe(c.symbol);
        // Thumbnail panels are not armed on their first frame. One frame at 30 a second lasts
        // about 33 ms, well past their delay of 1 ms.
        session.play("wait 1");
        log.clearLines();
        session.play("tap probe");
        EXPECT_EQ(gatewayLines(log), std::vector<std::string>{c.line});
        // Removing the clip leaves the name "probe" free, so the next tap can only find the next
        // clip.
        session.root().removeChild(&clip);
    }
    EXPECT_EQ(session.root().currentLabel(), "startpage");
}

TEST_F(PromoClipsTest, ThePartnerLogoOpensThePartnerSiteItselfWithoutASound) {
    probe("PartnerLogo");
    session.play("tap probe");
    ASSERT_EQ(opener().requests().size(), 1u);
    EXPECT_EQ(opener().requests()[0].url, settings::PARTNER_SITE);
    EXPECT_EQ(opener().requests()[0].window, "_blank");
    EXPECT_TRUE(gatewayLines(log).empty()) << "the partner logo bypasses the gateway";
    EXPECT_TRUE(session.plays("clk").empty());
}

TEST_F(PromoClipsTest, EveryButtonButTheTwoLogosClicksUnlessMuted) {
    const struct {
        const char* symbol;
        bool sounds;
    } cases[] = {{"Logo1", true},        {"MoreGames", true},   {"FaceBook", true},    {"ThumbPanel3", true},
                 {"ThumbPanel12", true}, {"PortalLogo", false}, {"PartnerLogo", false}};
    // The whole table runs twice. Logo1 adds one sound in the first round and none in the muted
    // one, while PortalLogo adds none in either.
    for (bool muted : {false, true}) {
        session.root().pauseSound = muted;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.symbol) + (muted ? " muted" : ""));
            Clip& clip = probe(c.symbol);
            session.play("wait 1");
            const std::size_t before = session.plays("clk").size();
            session.play("tap probe");
            EXPECT_EQ(session.plays("clk").size(), before + (c.sounds && !muted ? 1 : 0));
            session.root().removeChild(&clip);
        }
    }
}

// At 30 frames a second the 1 ms delay is over before the next frame, and the dead and armed
// states could not be told apart by frame. At 1000 frames a second each has its own.
class ThumbArmingTest : public PromoClipsTest {
  protected:
    ThumbArmingTest() : PromoClipsTest(1000) {} // one frame a millisecond
};

TEST_F(ThumbArmingTest, ThumbnailPanelsAnswerOnlyFromOneMillisecondAfterTheirFirstFrame) {
    for (const char* symbol : {"ThumbPanel3", "ThumbPanel6", "ThumbPanel9", "ThumbPanel12"}) {
        SCOPED_TRACE(symbol);
        log.clearLines();
        Clip& clip = probe(symbol);
        Container* control = clip.getChildAs<Container>("logo3");
        ASSERT_NE(control, nullptr);
        // The tap follows the clip's creation with no wait between, so that it lands while the
        // panel is still dead.
        session.play("tap probe");
        EXPECT_TRUE(gatewayLines(log).empty()) << "dead on its first frame";
        // Button mode belongs to the child "logo3", not to the panel around it, and it must change
        // together with the response to clicks.
        EXPECT_FALSE(control->buttonMode());
        session.play("waitms 1");
        EXPECT_TRUE(control->buttonMode()) << "the hand pointer once armed";
        session.play("tap probe");
        EXPECT_EQ(gatewayLines(log).size(), 1u);
        session.root().removeChild(&clip);
    }
}

TEST_F(PromoClipsTest, TheOtherClipsAnswerOnTheirFirstFrameUnderTheHandPointer) {
    for (const char* symbol : {"Logo1", "MoreGames", "FaceBook", "PortalLogo", "PartnerLogo"}) {
        SCOPED_TRACE(symbol);
        log.clearLines();
        const std::size_t opened = opener().requests().size();
        Clip& clip = probe(symbol);
        Container* logo3 = clip.getChildAs<Container>("logo3");
        // Clips without a "logo3" child take the clicks themselves, so the hand pointer is then
        // expected on the clip.
        EXPECT_TRUE((logo3 ? logo3 : &clip)->buttonMode());
        session.play("tap probe");
        // One sum covers both routes: a gateway link adds a log line, the partner logo adds an
        // opener request. The log is cleared for each clip but the opener is not, so its earlier
        // count is subtracted. For PartnerLogo that is 0 + 1 - 0 = 1.
        EXPECT_EQ(gatewayLines(log).size() + opener().requests().size() - opened, 1u);
        session.root().removeChild(&clip);
    }
}

} // namespace
} // namespace tav::promo
