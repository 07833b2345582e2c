// Video ads: the video network is made and configured at start-up; the rotation shows its videos. The
// game takes no action on its events.
#include "ads/RootListener.h"
#include "platform/ads/AdColonyExtension.h"
#include "platform/ads/AdNetworks.h"
#include "platform/io/DebugLog.h"
#include "shell/GameRoot.h"

namespace tav::game {

void GameRoot::setUpVideoAds() {
    // The member stays set even when the network is not supported. The null test in helloFun then
    // passes, and isVideoAvailable decides the turn.
    AdColony = sharedAdColony();
    if (!AdColony->isSupported()) {
        trace("AdColony not supported.");
        return;
    }
    trace("AdColony Supported = true");
    // Added before configure, so events raised while the network is being configured are heard as
    // well.
    AdColony->addEventListener(AdColonyEvent::AD_STARTED, rootListener(*this, &GameRoot::handleAdStart));
    AdColony->addEventListener(AdColonyEvent::AD_FINISHED, rootListener(*this, &GameRoot::handleAdFinish));
    AdColony->addEventListener(AdColonyEvent::AD_AVAILABILITY_CHANGE,
                               rootListener(*this, &GameRoot::handleAdAvailabilityChange));
    const bool ios = AdColony->isIOS();
    // The app id and both zones are chosen by the same test, so they belong to one platform when
    // configure gets them.
    cur_app_id = ios ? ios_app_id : android_app_id;
    cur_video_zone = ios ? ios_video_zone : android_video_zone;
    cur_v4vc_zone = ios ? ios_v4vc_zone : android_v4vc_zone;
    AdColony->configure("1.0", cur_app_id, cur_video_zone, cur_v4vc_zone);
}

void GameRoot::handleAdStart(AdColonyEvent&) {
    trace("Ad Start");
}

// The result only changes the logged text; interflg is not touched.
void GameRoot::handleAdFinish(AdColonyEvent& e) {
    trace(e.success ? "AdFinished: Ad Play Success" : "AdFinished: Ad Play Fail");
}

// Nothing is needed here, because helloFun asks isVideoAvailable on its own turn.
void GameRoot::handleAdAvailabilityChange(AdColonyEvent&) {}

} // namespace tav::game
