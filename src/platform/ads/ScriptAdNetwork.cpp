/*
 * Plays both ad networks from preset answers. A call is first recorded and traced, then may throw,
 * and otherwise answers from the public fields or queues its events. Queued events go through a
 * zero-delay timer of the current runtime, so listeners run after the call has returned, while
 * send() runs them before it returns.
 */
#include "platform/ads/ScriptAdNetwork.h"

#include "platform/Runtime.h"
#include "platform/ads/AdError.h"
#include "platform/io/DebugLog.h"

#include <algorithm>

namespace tav {

namespace {

// With "loadInterstitial a" and "loadInterstitial a wait" recorded, the prefix "loadInterstitial
// a" counts 2. An empty prefix counts every call.
int countPrefixed(const std::vector<std::string>& calls, const std::string& prefix) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const std::string& c) { return c.starts_with(prefix); }));
}

// Dispatches the events on the next tick, unless the network is gone by then.
template <class Network, class E> void dispatchLater(Network& network, std::vector<E> events) {
    // Without a runtime there is no timer queue to carry the events, so they are dropped.
    if (!Runtime::current()) return;
    // shared_from_this() yields the interface type, hence the cast back. It throws
    // std::bad_weak_ptr when no shared_ptr owns the network.
    std::weak_ptr<Network> weak = std::static_pointer_cast<Network>(network.shared_from_this());
    setTimeout(0, [weak, events = std::move(events)] {
        for (const E& e : events) {
            // Locked again for each event, since a listener may release the last owner; the rest
            // of the events are then dropped.
            auto me = weak.lock();
            if (!me) return;
            // The captured vector is const inside this lambda, so a modifiable copy is dispatched.
            E copy(e);
            me->dispatchEvent(copy);
        }
    });
}

} // namespace

// Const, with a mutable list behind it, so that the const queries can be recorded too.
void ScriptAdMob::record(std::string call) const {
    trace("ads: admob " + call);
    _calls.push_back(std::move(call));
}

int ScriptAdMob::count(const std::string& prefix) const {
    return countPrefixed(_calls, prefix);
}

void ScriptAdMob::send(AdMobEvent event) {
    dispatchEvent(event);
}

void ScriptAdMob::sendLater(std::vector<AdMobEvent> events) {
    dispatchLater(*this, std::move(events));
}

bool ScriptAdMob::isSupported() const {
    record("isSupported");
    return supported;
}

void ScriptAdMob::init(const std::string& adUnitId) {
    record("init " + adUnitId);
}

std::string ScriptAdMob::version() const {
    record("version");
    return versionText;
}

void ScriptAdMob::showAd(BannerType type, HorizontalAlignment horizontal, VerticalAlignment vertical) {
    record(std::string("showAd ") + toString(type) + " " + toString(horizontal) + " " + toString(vertical));
    // The fill answer is read now, so changing it before the next tick does not alter this reply.
    sendLater(
        {fill ? AdMobEvent::received(false, BANNER_WIDTH, BANNER_HEIGHT) : AdMobEvent::failed("no fill")});
}

void ScriptAdMob::refreshAd() {
    record("refreshAd");
}

void ScriptAdMob::setVisibility(bool visible) {
    record(std::string("setVisibility ") + (visible ? "true" : "false"));
    // Thrown after recording, so a refused call still shows in calls() and count().
    if (visibilityThrows) throw AdError("no banner to show or hide");
}

void ScriptAdMob::destroyAd() {
    record("destroyAd");
}

void ScriptAdMob::loadInterstitial(const std::string& adUnitId, WhenLoaded when) {
    record("loadInterstitial " + adUnitId + (when == WhenLoaded::Wait ? " wait" : ""));
    if (loadThrows) throw AdError("an interstitial is already loading or on screen");
    if (!fill) {
        sendLater({AdMobEvent::failed("no fill")});
        return;
    }
    // With Wait only RECEIVED_AD goes out. The ready answer stays as the test set it.
    std::vector<AdMobEvent> events{AdMobEvent::received(true, INTERSTITIAL_WIDTH, INTERSTITIAL_HEIGHT)};
    if (when == WhenLoaded::Show) events.emplace_back(AdMobEvent::SCREEN_PRESENTED);
    sendLater(std::move(events));
}

bool ScriptAdMob::isInterstitialReady() const {
    record("isInterstitialReady");
    return interstitialReady;
}

void ScriptAdMob::showPendingInterstitial() {
    record("showPendingInterstitial");
    if (!interstitialReady) throw AdError("no interstitial is ready");
    // One ready answer serves one showing; a second call throws until the test sets it again.
    interstitialReady = false;
    sendLater({AdMobEvent(AdMobEvent::SCREEN_PRESENTED)});
}

void ScriptAdColony::record(std::string call) const {
    trace("ads: adcolony " + call);
    _calls.push_back(std::move(call));
}

int ScriptAdColony::count(const std::string& prefix) const {
    return countPrefixed(_calls, prefix);
}

void ScriptAdColony::send(AdColonyEvent event) {
    dispatchEvent(event);
}

bool ScriptAdColony::isSupported() const {
    record("isSupported");
    return supported;
}

bool ScriptAdColony::isIOS() const {
    record("isIOS");
    return ios;
}

void ScriptAdColony::configure(const std::string& version, const std::string& appId,
                               const std::string& videoZone, const std::string& v4vcZone) {
    record("configure " + version + " " + appId + " " + videoZone + " " + v4vcZone);
}

bool ScriptAdColony::isVideoAvailable(const std::string& zone) {
    record("isVideoAvailable " + zone);
    // Checked before the queue is touched, so a throwing question uses up no prepared answer.
    if (availabilityThrows || !supported) throw AdError("the video network cannot answer");
    // With {true, false} queued and videoAvailable true, the answers run true, false, true, true.
    if (availability.empty()) return videoAvailable;
    bool answer = availability.front();
    availability.pop_front();
    return answer;
}

void ScriptAdColony::showVideoAd(const std::string& zone) {
    record("showVideoAd " + zone);
    // Both events go out on the same tick, start before finish; the video takes no playing time.
    dispatchLater(*this, std::vector<AdColonyEvent>{AdColonyEvent(AdColonyEvent::AD_STARTED),
                                                    AdColonyEvent::finished(videoSucceeds)});
}

} // namespace tav
