// The banner network's further operations that the root offers and the game's course does not call.
#include "BuildSettings.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdMobExtension.h"
#include "platform/ads/AdNetworks.h"
#include "shell/GameRoot.h"

namespace tav::game {

namespace {
// Before the ad start sequence the root holds no network; these operations then use the installed one.
AdMobExtension& network(std::shared_ptr<AdMobExtension>& held) {
    // The reference is to the caller's own member, so the first operation stores the shared
    // network there and later ones reuse it.
    if (!held) held = sharedAdMob();
    return *held;
}
} // namespace

// Like the two placements below, this only fixes the banner type and the two alignments. An
// AdError from showAd is not caught here, so it reaches the caller and the closing log line is not
// written.
void GameRoot::showAdTopLeft() {
    log("->display ad top left...");
    network(admob).showAd(BannerType::Banner, HorizontalAlignment::Left, VerticalAlignment::Top);
    log("Requested show ad top left.");
}

void GameRoot::showAdTopRight() {
    log("->display ad top right...");
    network(admob).showAd(BannerType::Banner, HorizontalAlignment::Right, VerticalAlignment::Top);
    log("Requested show ad top right.");
}

void GameRoot::showAdBottomCenter() {
    log("->display ad bottom center...");
    network(admob).showAd(BannerType::Banner, HorizontalAlignment::Center, VerticalAlignment::Bottom);
    log("Requested show ad bottom center.");
}

void GameRoot::refreshAd() {
    log("Refreshing banner ad.");
    network(admob).refreshAd();
}

void GameRoot::toggleAdVisibility() {
    // The flag is flipped first because setVisibility is given the new state. If the flag was
    // false, the network is asked for true, and an AdError puts it back to false so that the next
    // toggle asks for true again.
    adIsVisible = !adIsVisible;
    log("Toggle visibility.");
    try {
        network(admob).setVisibility(adIsVisible);
    } catch (const AdError&) {
        log("cant change visibility - do you have an ad loaded?");
        adIsVisible = !adIsVisible;
    }
}

void GameRoot::showInterstitialAd(const std::string& id) {
    log("Loading interstitial..");
    try {
        // WhenLoaded::Show lets the interstitial appear by itself once loaded, with no later call
        // to showPendingInterstitial.
        network(admob).loadInterstitial(id, WhenLoaded::Show);
    } catch (const AdError&) {
        log("Can't load right now- did you wait for the old interstitial to finish?");
        return;
    }
    log("Waiting for interstitial to auto-show.");
}

void GameRoot::preloadInterstitialAd() {
    log("Preoading interstitial..");
    try {
        // WhenLoaded::Wait keeps the loaded interstitial back until showPendingInterstitial is
        // called.
        network(admob).loadInterstitial(settings::ADMOB_PRELOAD_ID, WhenLoaded::Wait);
    } catch (const AdError&) {
        log("Can't load right now- did you wait for the old interstitial to finish?");
        return;
    }
    log("Waiting for interstitial to preload.");
}

void GameRoot::showPendingInterstitial() {
    // Asking too early is only logged. Nothing is queued, so the caller has to ask again after the
    // load.
    if (!network(admob).isInterstitialReady()) {
        log("The interstitial is not yet preloaded!");
        return;
    }
    log("Showing preloaded interstitial.");
    network(admob).showPendingInterstitial();
}

void GameRoot::destroyAd() {
    log("Destroying ad.");
    network(admob).destroyAd();
    log("->ad destroyed");
}

} // namespace tav::game
