// The remote ad settings over real HTTP (the libcurl client against a server on 127.0.0.1): what each kind
// of reply or failure does to the banner and the rotation.
#include "BuildSettings.h"
#include "ads/ScriptAds.h"
#include "platform/net/WebClient.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace tav::game {
namespace {

using namespace std::chrono_literals;
using test::GameSession;
using test::LocalHttpServer;
using test::ScriptAds;
using test::timeWhen;

// The replies test registers this path on its local server, and the unreachable and cut-short
// cases append it to their own addresses.
constexpr const char* PATH = "/gsettings/new/fla_and.php";
const std::string BANNER = "ca-app-pub-1111111111111111/2222222222";
const std::string INTERSTITIAL = "ca-app-pub-3333333333333333/4444444444";
const std::string OTHER = "ca-app-pub-5555555555555555/6666666666";

// Builds a one-element array with the usual ids. The interval goes in as raw JSON, so the caller
// picks its type: 6000 becomes a number, while "\"6000\"" with its own quotes becomes a text.
std::string settingsReply(const std::string& interval) {
    return R"([{"admob_banner":")" + BANNER + R"(","admob_interstitial":")" + INTERSTITIAL +
           R"(","timervalue":)" + interval + "}]";
}

// Compares beginnings only, because many of the awaited lines go on with an address, a value or an
// error text that a test need not spell out.
bool anyLineStartsWith(const GameSession& s, const std::string& prefix) {
    return std::any_of(s.lines().begin(), s.lines().end(),
                       [&](const std::string& l) { return l.starts_with(prefix); });
}

// The game with the real web client, asking `address` for its settings, and the script networks.
struct OnlineGame {
    explicit OnlineGame(const std::string& address, std::chrono::milliseconds timeout = 5000ms)
        : session(100, [&](Runtime& runtime) {
              ads.installer()(runtime);
              runtime.services().web = makeWebClient(runtime);
              runtime.services().adSettingsAddress = address;
              runtime.services().adSettingsTimeout = timeout;
          }) {}

    // Plays frames, giving the reply real time to come, until the settings were handled; false if they
    // never were.
    bool settingsHandled() {
        // At most 2000 rounds with 2 ms of sleep each, so at least 4 s of real time pass before
        // the wait is given up.
        for (int i = 0; i < 2000; ++i) {
            // The three outcomes are a failed request, a reply that could not be used, and ads
            // being started. A failed request starts ads too, but its error line already ends the
            // wait, and check then counts the init call without playing another frame. The start
            // must therefore happen in the same frame as the error line.
            if (anyLineStartsWith(session, "onERR(): ") ||
                anyLineStartsWith(session, "ERR onLoaderComplete = ") ||
                session.logged("[AdMobExample] initializing AdMob..."))
                return true;
            session.play("wait 1");
            // The socket needs real time. Without the sleep the frames could all be played before
            // the server had answered.
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    // Must stay above session: members are constructed in the order of declaration, and session's
    // constructor runs the lambda that reads ads. It is also destroyed after session for the same
    // reason.
    ScriptAds ads;
    GameSession session;
};

// What one settings outcome must lead to. For NoAds the ids and the interval are not looked at,
// and an empty logPrefix means that no particular line is demanded.
struct Expected {
    enum class Kind { Started, NoAds } kind;
    std::string banner;
    std::string interstitial;
    std::int64_t intervalMs = 0;
    std::string logPrefix; ///< a line that must be written
};

Expected started(std::string banner, std::string interstitial, std::int64_t ms, std::string line = {}) {
    return {Expected::Kind::Started, std::move(banner), std::move(interstitial), ms, std::move(line)};
}
// A failed request still starts ads, with the ids from the build settings and a turn every 6000
// ms. The servers in these tests send other ids and 5000, so a body used by mistake would show.
Expected fallback(std::string line) {
    return started(settings::ADMOB_BANNER_ID, settings::ADMOB_INTERSTITIAL_ID, 6000, std::move(line));
}
// A reply that arrives but has no usable first element is treated more strictly than a failed
// request: no network is started at all.
Expected noAds(std::string line) {
    return {Expected::Kind::NoAds, {}, {}, 0, std::move(line)};
}

// Waits for the settings and then follows the rotation through its first two turns. The ASSERT
// leaves only this function, so the calling test goes on with its own checks after a failure.
void check(OnlineGame& game, const Expected& expected) {
    GameSession& s = game.session;
    ASSERT_TRUE(game.settingsHandled());
    if (!expected.logPrefix.empty()) {
        EXPECT_TRUE(anyLineStartsWith(s, expected.logPrefix)) << "no line starting " << expected.logPrefix;
    }
    if (expected.kind == Expected::Kind::NoAds) {
        // The longest interval used here is 6000 ms, which would put the second turn at 12000 ms.
        // After 13000 ms both the interstitial and the video would have been asked for if a
        // rotation were running.
        s.play("waitms 13000");
        EXPECT_EQ(game.ads.admob->count("init"), 0);
        EXPECT_EQ(game.ads.admob->count("showAd"), 0);
        EXPECT_EQ(game.ads.admob->count("loadInterstitial"), 0);
        EXPECT_EQ(game.ads.adColony->count("showVideoAd"), 0);
        return;
    }
    EXPECT_EQ(game.ads.admob->count("init " + expected.banner), 1);
    EXPECT_EQ(game.ads.admob->count("showAd SMART_BANNER"), 1);
    // Read before any further frame is played, so it is the time at which the rotation began. With
    // an interval of 5000 the interstitial is due at start + 5000 and the video at start + 10000,
    // both to the millisecond.
    const std::int64_t start = s.now();
    EXPECT_EQ(timeWhen(s, [&] { return game.ads.admob->count("loadInterstitial") > 0; }),
              start + expected.intervalMs);
    // timeWhen stops on the first frame with the call, so the newest entry is still the
    // interstitial request and shows which id was used.
    EXPECT_EQ(game.ads.admob->calls().back(), "loadInterstitial " + expected.interstitial);
    EXPECT_EQ(timeWhen(s, [&] { return game.ads.adColony->count("showVideoAd") > 0; }),
              start + 2 * expected.intervalMs);
}

TEST(AdSettingsTest, RepliesFromTheEndpointDecideTheBannerAndTheRotation) {
    struct Case {
        std::string name;
        std::string reply;
        Expected expected;
    };
    // Start of the line written when timervalue cannot be used. The received value follows in
    // quotes, so 0 is logged as "0", and the interval becomes 6000.
    const std::string mend = "[AdMobExample] ad interval ";
    // For two elements, substr takes the outer brackets off the first reply, so both objects end
    // up in one array; the second has other ids and 9000, which must not be used. An element that
    // is no object, as in [5], still starts ads but with empty ids, whereas a reply without a
    // first element starts none.
    const Case cases[] = {
        {"one element", settingsReply("5000"), started(BANNER, INTERSTITIAL, 5000, "3 = 5000")},
        {"two elements, the first used",
         "[" + settingsReply("4000").substr(1, settingsReply("4000").size() - 2) + R"(,{"admob_banner":")" +
             OTHER + R"(","admob_interstitial":")" + OTHER + R"(","timervalue":"9000"}])",
         started(BANNER, INTERSTITIAL, 4000, "jsonArray length=2")},
        {"timervalue as a number", settingsReply("6000"), started(BANNER, INTERSTITIAL, 6000)},
        {"timervalue as a text", settingsReply("\"6000\""), started(BANNER, INTERSTITIAL, 6000)},
        {"timervalue 0", settingsReply("0"), started(BANNER, INTERSTITIAL, 6000, mend + "\"0\"")},
        {"timervalue negative", settingsReply("-250"),
         started(BANNER, INTERSTITIAL, 6000, mend + "\"-250\"")},
        {"timervalue not a number", settingsReply("\"soon\""),
         started(BANNER, INTERSTITIAL, 6000, mend + "\"soon\"")},
        {"missing keys", R"([{"admob_banner":")" + BANNER + R"("}])",
         started(BANNER, "", 6000, mend + "\"\"")},
        {"first element no object", "[5]", started("", "", 6000, "1 = undefined")},
        {"not JSON", "<html>busy</html>", noAds("ERR onLoaderComplete = JSON parse error")},
        {"an empty array", "[]", noAds("ERR onLoaderComplete = the reply has no first element")},
        {"an object, not an array", R"({"admob_banner":"x"})",
         noAds("ERR onLoaderComplete = the reply has no first element")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own server, since the handler holds references to this case's reply
        // and query. The game is declared later and so is destroyed before the server.
        LocalHttpServer server;
        std::string query;
        server.server().Get(PATH, [&](const httplib::Request& req, httplib::Response& res) {
            query = req.get_param_value("appid");
            res.set_content(c.reply, "application/json");
        });
        server.start();
        // The query string is part of the address given to the game. The handler notes the appid
        // it receives, which shows that the client sent the query along with the path.
        OnlineGame game(server.url(PATH) + "?appid=gildenhollow");
        check(game, c.expected);
        EXPECT_EQ(query, "gildenhollow");
        // Only replies that start ads are checked for the line that repeats the received text in
        // full.
        if (c.expected.kind == Expected::Kind::Started) {
            EXPECT_TRUE(game.session.logged("loader.data: =  " + c.reply));
        }
    }
}

TEST(AdSettingsTest, AFailedRequestStartsAdsWithTheFallbacks) {
    LocalHttpServer server;
    // The client of the time-out case gives up after 300 ms, long before the 3 s given to the
    // gate, so the valid settings below come too late to count.
    server.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        server.waitAtGate(3s);
        res.set_content(settingsReply("5000"), "application/json");
    });
    // The body is valid, so only the status can make this request fail. Had the body been used,
    // the interval would be 5000 and not the fallback's 6000.
    server.server().Get("/500", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content(settingsReply("5000"), "application/json");
    });
    // 10 << 20 is 10,485,760 spaces ahead of valid settings. JSON allows leading white space, so
    // it is the size alone that gets this reply refused.
    server.server().Get("/huge", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(10 << 20, ' ') + settingsReply("5000"), "application/json");
    });
    server.start();
    // The header promises 400 bytes but the body has only about 140 before the connection closes.
    // The JSON in it is complete, so the missing bytes must be noticed from the length and not
    // from a parse error.
    test::RawReplyServer cutShort("HTTP/1.1 200 OK\r\nContent-Length: 400\r\nConnection: close\r\n\r\n" +
                                  settingsReply("5000"));
    struct Case {
        std::string name;
        std::string address;
        std::string line;
        std::chrono::milliseconds timeout = 5000ms;
    };
    const Case cases[] = {
        {"unreachable", "http://127.0.0.1:" + std::to_string(test::unusedPort()) + PATH,
         "onERR(): GET http://"},
        {"time-out", server.url("/slow"), "onERR(): GET " + server.url("/slow") + " failed: timed out",
         300ms},
        {"status 500", server.url("/500"), "onERR(): GET " + server.url("/500") + " failed: HTTP status 500"},
        {"cut short", cutShort.url(PATH), "onERR(): GET " + cutShort.url(PATH) + " failed: reply cut short"},
        {"10 MB", server.url("/huge"), "onERR(): GET " + server.url("/huge") + " failed: reply larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineGame game(c.address, c.timeout);
        check(game, fallback(c.line));
        // A failed request must not reach the completion handler as well, or the settings would be
        // handled twice.
        EXPECT_FALSE(anyLineStartsWith(game.session, "onLoaderComplete"));
    }
    // Lets go of a slow handler that may still be waiting for a client that left long ago.
    server.openGate();
}

// Hands the bytes straight to the root's handler, without HTTP, one after the other in the same
// session.
TEST(AdSettingsTest, AnyBytesAsAReplyLeaveTheGameRunning) {
    test::ScriptAds ads;
    GameSession s(100, ads.installer());
    // The length 4 is needed because the first byte is a null, which would otherwise end the text
    // at once. The others try unclosed and very deep nesting, a number too large for a double, and
    // values of the wrong type.
    const std::string replies[] = {
        std::string("\0\xff\xfe[", 4), "[[[[[[[[", "[{\"timervalue\":1e999}]",
        std::string(100000, '['),      "[null]",   "[{\"admob_banner\":{\"a\":[1,2]}}]"};
    for (const std::string& reply : replies)
        s.root().onLoaderComplete(reply);
    // Plays on for a while, so that trouble left behind by a reply has frames in which to show.
    s.play("waitms 100");
    EXPECT_EQ(s.root().currentLabel(), "startpage");
}

} // namespace
} // namespace tav::game
