// The banner network's operations that the root offers beside the game's course: their log lines and what
// they ask of the network, including the failures they report.
#include "BuildSettings.h"
#include "ads/ScriptAds.h"

#include <gtest/gtest.h>

#include <functional>

namespace tav::game {
namespace {

using test::GameSession;
using test::ScriptAds;

// Each row runs one operation on a fresh game and compares the log lines it adds and the last call
// the network recorded. The script network records a call even when it then throws, so the failing
// rows still name the call that was tried.
TEST(AdOperationsTest, EachOperationLogsItsLinesAndAsksTheNetwork) {
    struct Case {
        std::string name;
        std::function<void(ScriptAds&)> answers;
        std::function<void(GameRoot&)> call;
        std::vector<std::string> lines; // after "[AdMobExample] "
        std::string networkCall;        // the call recorded last ("" for none)
    };
    // Both preload rows expect the same call: a busy network changes only the second log line, not
    // what is asked. The trailing word sets a preload apart from an interstitial that shows
    // itself.
    const std::string preload = std::string("loadInterstitial ") + settings::ADMOB_PRELOAD_ID + " wait";
    const Case cases[] = {
        {"top left",
         {},
         [](GameRoot& r) { r.showAdTopLeft(); },
         {"->display ad top left...", "Requested show ad top left."},
         "showAd BANNER LEFT TOP"},
        {"top right",
         {},
         [](GameRoot& r) { r.showAdTopRight(); },
         {"->display ad top right...", "Requested show ad top right."},
         "showAd BANNER RIGHT TOP"},
        {"bottom center",
         {},
         [](GameRoot& r) { r.showAdBottomCenter(); },
         {"->display ad bottom center...", "Requested show ad bottom center."},
         "showAd BANNER CENTER BOTTOM"},
        {"refresh", {}, [](GameRoot& r) { r.refreshAd(); }, {"Refreshing banner ad."}, "refreshAd"},
        {"toggle",
         {},
         [](GameRoot& r) { r.toggleAdVisibility(); },
         {"Toggle visibility."},
         "setVisibility true"},
        {"toggle without a banner",
         [](ScriptAds& a) { a.admob->visibilityThrows = true; },
         [](GameRoot& r) { r.toggleAdVisibility(); },
         {"Toggle visibility.", "cant change visibility - do you have an ad loaded?"},
         "setVisibility true"},
        {"show interstitial",
         {},
         [](GameRoot& r) { r.showInterstitialAd("ca-app-pub-9999999999999999/9999999999"); },
         {"Loading interstitial..", "Waiting for interstitial to auto-show."},
         "loadInterstitial ca-app-pub-9999999999999999/9999999999"},
        {"show interstitial while busy",
         [](ScriptAds& a) { a.admob->loadThrows = true; },
         [](GameRoot& r) { r.showInterstitialAd("x"); },
         {"Loading interstitial..", "Can't load right now- did you wait for the old interstitial to finish?"},
         "loadInterstitial x"},
        {"preload",
         {},
         [](GameRoot& r) { r.preloadInterstitialAd(); },
         {"Preoading interstitial..", "Waiting for interstitial to preload."},
         preload},
        {"preload while busy",
         [](ScriptAds& a) { a.admob->loadThrows = true; },
         [](GameRoot& r) { r.preloadInterstitialAd(); },
         {"Preoading interstitial..",
          "Can't load right now- did you wait for the old interstitial to finish?"},
         preload},
        {"pending, none ready",
         {},
         [](GameRoot& r) { r.showPendingInterstitial(); },
         {"The interstitial is not yet preloaded!"},
         "isInterstitialReady"},
        {"pending, ready",
         [](ScriptAds& a) { a.admob->interstitialReady = true; },
         [](GameRoot& r) { r.showPendingInterstitial(); },
         {"Showing preloaded interstitial."},
         "showPendingInterstitial"},
        {"destroy",
         {},
         [](GameRoot& r) { r.destroyAd(); },
         {"Destroying ad.", "->ad destroyed"},
         "destroyAd"},
    };
    // Networks and session are built anew for each row, so a throwing flag or a changed visibility
    // cannot leak into the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptAds ads;
        GameSession s(100, ads.installer());
        // This lets the ads start first, so their start-up lines and calls come before the
        // operation under test.
        s.play("wait 1");
        // Failures are switched on only after the start-up, so they hit the operation alone. Rows
        // without answers hold an empty function, which would throw if called.
        if (c.answers) c.answers(ads);
        // The log is never cleared; remembering its length here lets the check look only at what
        // the operation adds.
        const std::size_t before = s.lines().size();
        c.call(s.root());
        std::vector<std::string> written;
        // Lines beginning with "ads: " are left out of the comparison, so the rows list only the
        // root's own messages.
        for (std::size_t k = before; k < s.lines().size(); ++k)
            if (!s.lines()[k].starts_with("ads: ")) written.push_back(s.lines()[k]);
        std::vector<std::string> expected;
        for (const auto& line : c.lines)
            expected.push_back("[AdMobExample] " + line);
        EXPECT_EQ(written, expected);
        // Checking the last call also proves what did not follow: with no interstitial ready, the
        // readiness question is the end of it and nothing is shown.
        EXPECT_EQ(ads.admob->calls().back(), c.networkCall);
    }
}

// The flag must keep matching what the network really shows, so a refused change has to be undone.
TEST(AdOperationsTest, AFailedToggleFlipsTheVisibilityBack) {
    ScriptAds ads;
    GameSession s(100, ads.installer());
    // The flag starts out false, so the first toggle asks for true and succeeds.
    s.root().toggleAdVisibility();
    EXPECT_TRUE(s.root().adIsVisible);
    ads.admob->visibilityThrows = true;
    // This toggle turns true into false, asks the network for false, gets the failure and returns
    // to true. The last recorded call shows that the change was really attempted.
    s.root().toggleAdVisibility();
    EXPECT_TRUE(s.root().adIsVisible);
    EXPECT_EQ(ads.admob->calls().back(), "setVisibility false");
}

} // namespace
} // namespace tav::game
