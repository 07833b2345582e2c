/*
 * Runs the house ads as a small state machine driven by update(), which the poller calls. Load and
 * banner requests record what is wanted and a due time; update() compares those times with the
 * runtime's clock and then places, turns or ends ads. Interstitials and videos share the cover
 * stage, one at a time, and one cap measured from _lastFullScreenMs. Presses on the art come back
 * through listeners to pressed() or dismissCover(), and results leave as events through the two
 * sinks.
 */
#include "platform/ads/house/HouseAdNetwork.h"

#include "platform/Runtime.h"
#include "platform/ads/AdError.h"
#include "platform/ads/house/HouseAdArt.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/DebugLog.h"
#include "platform/net/LinkOpener.h"

#include <regex>

namespace tav::house {

bool isAdUnitId(const std::string& text) {
    static const std::regex form("ca-app-pub-[0-9]{16}/[0-9]{10}");
    return std::regex_match(text, form);
}

std::shared_ptr<HouseAdNetwork> HouseAdNetwork::create(Runtime& runtime, HouseAdOptions options) {
    std::shared_ptr<HouseAdNetwork> network(new HouseAdNetwork(runtime, std::move(options)));
    std::weak_ptr<HouseAdNetwork> weak = network;
    // The poller is set up after construction because its callback needs a weak pointer to the
    // finished network. A shared one would make the network own itself through _poller and never
    // be freed.
    network->_poller = PollerHandle(runtime, [weak] {
        if (auto me = weak.lock()) me->update();
    });
    return network;
}

HouseAdNetwork::HouseAdNetwork(Runtime& runtime, HouseAdOptions options)
    : _runtime(runtime), _options(std::move(options)),
      _banner(
          std::make_shared<Stage>(runtime.config().stageWidth, BANNER_HEIGHT, runtime.config().frameRate)),
      _cover(std::make_shared<Stage>(runtime.config().stageWidth, runtime.config().stageHeight,
                                     runtime.config().frameRate)) {}

HouseAdNetwork::~HouseAdNetwork() = default;

std::int64_t HouseAdNetwork::now() const {
    return _runtime.clock().nowMs();
}

bool HouseAdNetwork::inCap() const {
    // An unset time means no full-screen ad has been shown yet, so nothing is capped. With capMs
    // 60000 and an ad shown at 10000, 69999 is still inside the cap and 70000 is not.
    return _lastFullScreenMs && now() - *_lastFullScreenMs < _options.capMs;
}

bool HouseAdNetwork::bannerShown() const {
    return _bannerArrived && _bannerVisible;
}

bool HouseAdNetwork::closeLive() const {
    return _coverKind == Cover::Interstitial && now() - _coverSinceMs >= _options.closeDelayMs;
}

// Banners, interstitials and videos draw from one rotation, so each one placed moves the next
// along. The list must not be empty, and its entries must stay in place because callers keep their
// addresses.
const HouseGame& HouseAdNetwork::nextGame() {
    const auto& games = houseGames();
    return games[_nextGame++ % games.size()];
}

void HouseAdNetwork::sendAdMob(AdMobEvent event) {
    if (_toAdMob) _toAdMob(event);
}

void HouseAdNetwork::sendAdColony(AdColonyEvent event) {
    if (_toAdColony) _toAdColony(event);
}

// Only stores the id; its form is checked when a banner falls due. Interstitials bring their own
// id but still need this call first.
void HouseAdNetwork::init(const std::string& adUnitId) {
    _adUnit = adUnitId;
    _initialised = true;
}

bool HouseAdNetwork::takeCoverPointer(const InputEvent& input) {
    if (_coverKind == Cover::None) return false;
    // pointerDown() and pointerUp() take no position, so the move has to come first to tell the
    // stage where the press is.
    _cover->pointerMove(input.point);
    if (input.kind == InputEvent::Kind::PointerDown) _cover->pointerDown();
    if (input.kind == InputEvent::Kind::PointerUp) _cover->pointerUp();
    return true;
}

// --- Banner ---

void HouseAdNetwork::requestBanner(BannerType type, HorizontalAlignment horizontal,
                                   VerticalAlignment vertical) {
    if (!_initialised) throw AdError("the ad network is not initialised");
    _bannerType = type;
    _alignment = horizontal;
    _edge = vertical;
    _bannerRequested = true;
    // Asking again while a banner is pending restarts the wait. A banner already on the stage
    // stays there until placeBanner() replaces it.
    _bannerDueMs = now() + _options.loadMs;
}

void HouseAdNetwork::refreshBanner() {
    if (!_bannerRequested) return;
    // Brings the next turn forward, for example from up to 30000 ms away to 400 ms with the
    // default options.
    _bannerDueMs = now() + _options.loadMs;
}

void HouseAdNetwork::setBannerVisible(bool visible) {
    if (!_bannerArrived) throw AdError("there is no banner to show or hide");
    // The flag is kept apart from the stage so that placeBanner() can apply it again: a hidden
    // banner stays hidden when it turns to the next game.
    _bannerVisible = visible;
    _banner->setVisible(visible);
}

void HouseAdNetwork::destroyBanner() {
    // Clearing the request also cancels a pending arrival and stops further turns.
    _bannerRequested = false;
    _bannerArrived = false;
    _banner->removeChildren();
}

void HouseAdNetwork::placeBanner() {
    if (!isAdUnitId(_adUnit)) {
        // Dropping the request makes a bad id fail once instead of on every update.
        _bannerRequested = false;
        sendAdMob(AdMobEvent::failed("invalid ad unit id \"" + _adUnit + "\""));
        return;
    }
    const double stripWidth = _banner->stageWidth();
    // On a strip 800 wide a standard banner is 468 wide, so x is 166 when centred and 332 at the
    // right. On a strip 400 wide it shrinks to 400 and x is 0 either way, as it is for a smart
    // banner.
    const double width =
        _bannerType == BannerType::SmartBanner ? stripWidth : std::min(stripWidth, STANDARD_BANNER_WIDTH);
    _bannerGame = &nextGame();
    auto art = drawBanner(*_bannerGame, width, BANNER_HEIGHT);
    double x = 0;
    if (_alignment == HorizontalAlignment::Center) x = (stripWidth - width) / 2;
    if (_alignment == HorizontalAlignment::Right) x = stripWidth - width;
    art->setX(x);
    // The stage owns the art and the art owns this listener, so a shared pointer here would form a
    // cycle back to the network.
    std::weak_ptr<HouseAdNetwork> weak = weak_from_this();
    art->addEventListener(MouseEvent::MOUSE_DOWN, Listener::make([weak](MouseEvent&) {
                              if (auto me = weak.lock()) me->pressed("banner");
                          }));
    _banner->removeChildren();
    _banner->addChild(art);
    _banner->setVisible(_bannerVisible);
    _bannerArrived = true;
    // The same due time now serves the automatic turn, so each turn comes back through here and
    // sends a received event again. It is set before the event so that a handler's refreshBanner()
    // or destroyBanner() is not overwritten.
    _bannerDueMs = now() + _options.bannerRefreshMs;
    sendAdMob(AdMobEvent::received(false, static_cast<int>(width), static_cast<int>(BANNER_HEIGHT)));
}

// --- Interstitials ---

void HouseAdNetwork::loadInterstitial(const std::string& adUnitId, WhenLoaded when) {
    if (!_initialised) throw AdError("the ad network is not initialised");
    // An interstitial that is ready but not shown does not block a new load; it is given up for
    // the new one.
    if (_interstitial == Interstitial::Loading || _coverKind != Cover::None)
        throw AdError("an interstitial is already loading or on screen");
    _interstitial = Interstitial::Loading;
    _interstitialUnit = adUnitId;
    _when = when;
    _interstitialDueMs = now() + _options.loadMs;
}

void HouseAdNetwork::interstitialArrived() {
    // Reset before the failure events below, so that their handler can start another load without
    // an exception.
    _interstitial = Interstitial::None;
    if (!isAdUnitId(_interstitialUnit)) {
        sendAdMob(AdMobEvent::failed("invalid ad unit id \"" + _interstitialUnit + "\""));
        return;
    }
    // The cap is tested on arrival, not at the request. With the defaults, a load begun 59700 ms
    // after the last full-screen ad arrives at 60100 ms and passes.
    if (inCap()) {
        sendAdMob(AdMobEvent::failed("no fill: at most one full-screen ad every " +
                                     std::to_string(_options.capMs / 1000) + " s"));
        return;
    }
    sendAdMob(AdMobEvent::received(true, static_cast<int>(_cover->stageWidth()),
                                   static_cast<int>(_cover->stageHeight())));
    if (_when == WhenLoaded::Show)
        presentInterstitial();
    else
        _interstitial = Interstitial::Ready;
}

void HouseAdNetwork::showPendingInterstitial() {
    if (_interstitial != Interstitial::Ready) throw AdError("no interstitial is ready");
    if (_coverKind != Cover::None) throw AdError("a full-screen ad is on screen");
    presentInterstitial();
}

void HouseAdNetwork::presentInterstitial() {
    _interstitial = Interstitial::Showing;
    _coverGame = &nextGame();
    auto art = drawInterstitial(*_coverGame, _cover->stageWidth(), _cover->stageHeight());
    std::weak_ptr<HouseAdNetwork> weak = weak_from_this();
    if (auto* body = art->getChildByName("body"))
        body->addEventListener(MouseEvent::MOUSE_DOWN, Listener::make([weak](MouseEvent&) {
                                   if (auto me = weak.lock()) me->pressed("interstitial");
                               }));
    if (auto* close = art->getChildByName(CLOSE_BUTTON))
        close->addEventListener(MouseEvent::MOUSE_DOWN, Listener::make([weak](MouseEvent&) {
                                    auto me = weak.lock();
                                    // The press checks the clock itself, so the rule does not
                                    // depend on how recently update() changed the button's look.
                                    if (me && me->closeLive()) me->dismissCover();
                                }));
    showCover(std::move(art), Cover::Interstitial);
    sendAdMob(AdMobEvent(AdMobEvent::SCREEN_PRESENTED));
}

// --- Videos ---

void HouseAdNetwork::configureVideos(const std::string& videoZone) {
    _videoZone = videoZone;
}

bool HouseAdNetwork::videoAvailable(const std::string& zone) const {
    if (!_videoZone) throw AdError("the video network is not configured");
    // A loading interstitial blocks videos because on arrival it may take the cover at once,
    // without checking what is there.
    return zone == *_videoZone && _coverKind == Cover::None && _interstitial != Interstitial::Loading &&
           !inCap();
}

void HouseAdNetwork::showVideo(const std::string& zone) {
    if (!videoAvailable(zone)) throw AdError("no video is available in zone \"" + zone + "\"");
    _coverGame = &nextGame();
    auto art = drawVideo(*_coverGame, _cover->stageWidth(), _cover->stageHeight());
    std::weak_ptr<HouseAdNetwork> weak = weak_from_this();
    art->addEventListener(MouseEvent::MOUSE_DOWN, Listener::make([weak](MouseEvent&) {
                              if (auto me = weak.lock()) me->pressed("video");
                          }));
    // Lets the first updateVideo() send AD_STARTED, so the event comes from the poll step and not
    // from inside this call.
    _videoStartSent = false;
    showCover(std::move(art), Cover::Video);
}

void HouseAdNetwork::updateVideo() {
    if (!_videoStartSent) {
        _videoStartSent = true;
        sendAdColony(AdColonyEvent(AdColonyEvent::AD_STARTED));
    }
    const std::int64_t played = now() - _coverSinceMs;
    // The end is tested before drawing, so the fraction stays below 1. With videoMs 5000, 1250 ms
    // played gives t 1.25 and fraction 0.25.
    if (played >= _options.videoMs) {
        dismissCover();
        return;
    }
    if (auto* video = dynamic_cast<Clip*>(_cover->getChildAt(0)))
        showVideoAt(*video, _cover->stageHeight(), static_cast<double>(played) / 1000,
                    static_cast<double>(played) / static_cast<double>(_options.videoMs));
}

void HouseAdNetwork::reportAvailability() {
    // Without a zone videoAvailable() would throw, and without a sink the value would be
    // remembered as reported though nobody had heard it.
    if (!_videoZone || !_toAdColony) return;
    const bool available = videoAvailable(*_videoZone);
    // The optional starts empty, so the first value is sent even when it is false; after that only
    // changes are.
    if (_reportedAvailability == available) return;
    _reportedAvailability = available;
    sendAdColony(AdColonyEvent::availability(available, *_videoZone));
}

// --- The cover ---

void HouseAdNetwork::showCover(std::shared_ptr<Clip> art, Cover kind) {
    _cover->removeChildren();
    _cover->addChild(art);
    _coverKind = kind;
    _coverSinceMs = now();
    // The cap runs from when the ad appears, so a 5 s video under a 60 s cap leaves 55 s to wait
    // after it ends.
    _lastFullScreenMs = _coverSinceMs;
}

void HouseAdNetwork::dismissCover() {
    const Cover was = _coverKind;
    // Cleared before the events go out, so their handlers find the cover free.
    _coverKind = Cover::None;
    // A press on the ad may be what dismisses it: keep its objects alive until that dispatch is over.
    for (int k = 0; k < _cover->numChildren(); ++k)
        _retired.push_back(_cover->childPtrAt(k));
    _cover->removeChildren();
    if (was == Cover::Interstitial) {
        _interstitial = Interstitial::None;
        sendAdMob(AdMobEvent(AdMobEvent::SCREEN_DISMISSED));
    } else if (was == Cover::Video) {
        sendAdColony(AdColonyEvent::finished(true));
    }
}

void HouseAdNetwork::pressed(const std::string& placement) {
    const HouseGame* game = placement == "banner" ? _bannerGame : _coverGame;
    if (!game) return;
    if (placement != "video") sendAdMob(AdMobEvent(AdMobEvent::LEAVE_APPLICATION));
    sharedLinkOpener()->open(portalAddressFor(_options.portalUrl, *game, placement));
    // A pressed interstitial closes at once, whatever its close delay; a pressed video plays on to
    // its end.
    if (placement == "interstitial") dismissCover();
}

void HouseAdNetwork::update() {
    // Anything retired since the last update is freed here, outside the press that took it down.
    _retired.clear();
    const std::int64_t t = now();
    if (_bannerRequested && t >= _bannerDueMs) placeBanner();
    if (_interstitial == Interstitial::Loading && t >= _interstitialDueMs) interstitialArrived();
    // Runs after arrivals, so an interstitial shown in this update gets the right close button
    // look straight away.
    if (_coverKind == Cover::Interstitial) {
        if (auto* art = dynamic_cast<Clip*>(_cover->getChildAt(0)))
            if (auto* close = art->getChildAs<Clip>(CLOSE_BUTTON)) {
                const bool live = closeLive();
                if (auto* on = close->getChildByName(CLOSE_LIVE); on && on->visible() != live)
                    on->setVisible(live);
                if (auto* off = close->getChildByName(CLOSE_WAITING); off && off->visible() == live)
                    off->setVisible(!live);
                close->setButtonMode(live);
            }
    }
    if (_coverKind == Cover::Video) updateVideo();
    // Comes last so that it reports the state left by the arrivals and endings above.
    reportAvailability();
}

} // namespace tav::house
