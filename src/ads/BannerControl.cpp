// Banner and interstitial control: the ad start sequence, the smart banner, the rotation that alternates
// an interstitial and a video, and the banner network's events, which are only logged.
#include "ads/AdInterval.h"
#include "ads/RootListener.h"
#include "platform/ads/AdColonyExtension.h"
#include "platform/ads/AdMobExtension.h"
#include "platform/ads/AdNetworks.h"
#include "platform/io/DebugLog.h"
#include "shell/GameRoot.h"

namespace tav::game {

void GameRoot::log(const std::string& text) {
    trace("[AdMobExample] " + text);
}

void GameRoot::adStartSequence() {
    // Set before the support test, so the member holds the network even when the sequence stops
    // there. In that case no banner is requested and no rotation is started.
    admob = sharedAdMob();
    if (!admob->isSupported()) {
        log("AdMob is not supported on this platform.");
        return;
    }
    log("initializing AdMob...");
    admob->init(glob_ban_id);
    log("AdMob v" + admob->version() + " Initialized!");

    // The listeners are in place before the banner is requested below, so the outcome of that
    // first request is logged too.
    admob->addEventListener(AdMobEvent::FAILED_TO_RECEIVE_AD,
                            rootListener(*this, &GameRoot::onFailedReceiveAd));
    admob->addEventListener(AdMobEvent::RECEIVED_AD, rootListener(*this, &GameRoot::onReceiveAd));
    admob->addEventListener(AdMobEvent::SCREEN_PRESENTED, rootListener(*this, &GameRoot::onScreenPresented));
    admob->addEventListener(AdMobEvent::SCREEN_DISMISSED, rootListener(*this, &GameRoot::onScreenDismissed));
    admob->addEventListener(AdMobEvent::LEAVE_APPLICATION,
                            rootListener(*this, &GameRoot::onLeaveApplication));

    // An empty text, as left by a reply without an interval, or a text such as "abc" gives 6000 ms
    // with fellBack set, while "8000" gives 8000 ms.
    const AdInterval interval = readAdInterval(glob_time_val);
    if (interval.fellBack)
        log("ad interval \"" + glob_time_val +
            "\" is not a number of milliseconds above 0; the rotation runs every " +
            std::to_string(interval.ms) + " ms");
    // helloFun runs the first turn from this timer, so the smart banner is requested before any
    // full-screen ad.
    myInterval = callEvery(interval.ms, &GameRoot::helloFun);
    showSmartBanner();
}

void GameRoot::showSmartBanner() {
    log("->display smart banner.");
    // Uses the member directly, so adStartSequence must have set it first.
    admob->showAd(BannerType::SmartBanner, HorizontalAlignment::Left, VerticalAlignment::Top);
    log("Requested show smart banner.");
}

// A failure inside a turn is swallowed: the next turn runs as usual.
void GameRoot::helloFun() {
    try {
        trace("glob_int_id=" + glob_int_id);
        // interflg names the network whose turn it is, and this turn changes it for the next one.
        if (interflg == "admob") {
            admob->loadInterstitial(glob_int_id);
            // Reached only when the load did not throw. After a failure the flag stays, and the
            // next turn tries the interstitial again.
            interflg = "adcol";
        } else if (AdColony && AdColony->isVideoAvailable(android_video_zone)) {
            trace("AdColony ad show");
            AdColony->showVideoAd(android_video_zone);
            // The turn passes back to the interstitial only after a video was shown.
            interflg = "admob";
        } else {
            // With no video ready an interstitial fills the turn. The flag is left alone, so the
            // next turn looks for a video again.
            admob->loadInterstitial(glob_int_id);
        }
    } catch (const std::exception&) {
    }
}

void GameRoot::onFailedReceiveAd(AdMobEvent& e) {
    log("ERROR receiving ad, reason: '" + e.errorReason + "'");
}

void GameRoot::onReceiveAd(AdMobEvent& e) {
    // The first value tells an interstitial ("true") from a banner ("false").
    log(std::string("Received ad:") + (e.isInterstitial ? "true" : "false") + ":" + e.dimensions());
}

void GameRoot::onScreenPresented(AdMobEvent&) {
    log("Screen Presented.");
}

void GameRoot::onScreenDismissed(AdMobEvent&) {
    log("Screen Dismissed.");
}

void GameRoot::onLeaveApplication(AdMobEvent&) {
    log("Leave Application.");
}

} // namespace tav::game
