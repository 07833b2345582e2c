#pragma once
// Our own ad network: house ads for the publisher's other games, drawn by the platform over the game.
//
// - The banner lives on a stage of its own (the stage's width x BANNER_HEIGHT) that hosts show in a strip
//   of the window reserved for it, so it never covers a game control.
// - Interstitials and videos live on a cover stage of the game's stage size that hosts show over the game
//   and that takes the pointer while it is shown; the game below keeps running.
// - An interstitial's close button goes live after closeDelayMs; a video ends by itself after videoMs, its
//   progress bar filling as it plays. A press on an ad opens the portal's address through the link opener
//   (and, for banners and interstitials, sends LEAVE_APPLICATION).
// - Like real networks it caps its fill: at most one full-screen ad per capMs; a load inside the cap fails
//   with FAILED_TO_RECEIVE_AD and a reason, and no video is available.
// Events go out from the runtime's poll step (or from the press that caused them), never from inside a call.
#include "platform/ads/AdEvents.h"
#include "platform/ads/AdMobExtension.h"
#include "platform/ads/house/HouseGames.h"
#include "platform/display/Stage.h"
#include "platform/net/PollerHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tav {
class Clip;
class Runtime;
} // namespace tav

namespace tav::house {

struct HouseAdOptions {
    static constexpr std::int64_t DEFAULT_CAP_MS = 60000;
    std::string portalUrl;
    std::int64_t capMs = DEFAULT_CAP_MS;
    std::int64_t closeDelayMs = 2000;
    std::int64_t videoMs = 5000;
    std::int64_t loadMs = 400;            ///< how long an ad takes to arrive
    std::int64_t bannerRefreshMs = 30000; ///< a shown banner turns to the next game this often
};

/// True for "ca-app-pub-" + 16 digits + "/" + 10 digits.
bool isAdUnitId(const std::string& text);

class HouseAdNetwork : public std::enable_shared_from_this<HouseAdNetwork> {
  public:
    static constexpr double BANNER_HEIGHT = 80;
    /// A standard banner's width; a smart banner spans the strip.
    static constexpr double STANDARD_BANNER_WIDTH = 468;
    enum class Cover { None, Interstitial, Video };

    /// Attached to the runtime's poll step for as long as it lives.
    static std::shared_ptr<HouseAdNetwork> create(Runtime& runtime, HouseAdOptions options);
    ~HouseAdNetwork();

    // --- What hosts show and route the pointer to ---
    Stage& bannerStage() { return *_banner; }
    Stage& coverStage() { return *_cover; }
    /// A banner has arrived and is not hidden.
    bool bannerShown() const;
    /// The window edge the banner strip sits on.
    VerticalAlignment bannerEdge() const { return _edge; }
    Cover cover() const { return _coverKind; }
    bool closeLive() const;
    /// Pointer input in stage coordinates: while a full-screen ad is shown it goes to the ad (true).
    bool takeCoverPointer(const InputEvent& input);

    // --- Used by the extensions (HouseExtensions.h) ---
    void setAdMobSink(std::function<void(AdMobEvent&)> sink) { _toAdMob = std::move(sink); }
    void setAdColonySink(std::function<void(AdColonyEvent&)> sink) { _toAdColony = std::move(sink); }
    void init(const std::string& adUnitId);
    void requestBanner(BannerType type, HorizontalAlignment horizontal, VerticalAlignment vertical);
    void refreshBanner();
    void setBannerVisible(bool visible);
    void destroyBanner();
    void loadInterstitial(const std::string& adUnitId, WhenLoaded when);
    bool interstitialReady() const { return _interstitial == Interstitial::Ready; }
    void showPendingInterstitial();
    void configureVideos(const std::string& videoZone);
    bool videoAvailable(const std::string& zone) const;
    void showVideo(const std::string& zone);

    /// Runs what is due: arrivals, the close button, the video's progress and end, banner turns.
    void update();

  private:
    enum class Interstitial { None, Loading, Ready, Showing };
    HouseAdNetwork(Runtime& runtime, HouseAdOptions options);
    std::int64_t now() const;
    bool inCap() const;
    const HouseGame& nextGame();
    void sendAdMob(AdMobEvent event);
    void sendAdColony(AdColonyEvent event);
    void placeBanner();
    void interstitialArrived();
    void presentInterstitial();
    void showCover(std::shared_ptr<Clip> art, Cover kind);
    void dismissCover();
    void pressed(const std::string& placement);
    void updateVideo();
    void reportAvailability();

    Runtime& _runtime;
    HouseAdOptions _options;
    std::shared_ptr<Stage> _banner;
    std::shared_ptr<Stage> _cover;
    std::vector<std::shared_ptr<DisplayObject>> _retired; ///< ads taken down, freed on the next update
    PollerHandle _poller;
    std::function<void(AdMobEvent&)> _toAdMob;
    std::function<void(AdColonyEvent&)> _toAdColony;
    std::size_t _nextGame = 0;

    std::string _adUnit; ///< from init(); banners need a valid one
    bool _initialised = false;
    // Banner.
    bool _bannerRequested = false;
    bool _bannerArrived = false;
    bool _bannerVisible = true;
    BannerType _bannerType = BannerType::SmartBanner;
    HorizontalAlignment _alignment = HorizontalAlignment::Left;
    VerticalAlignment _edge = VerticalAlignment::Top;
    std::int64_t _bannerDueMs = 0;
    const HouseGame* _bannerGame = nullptr;
    // Full-screen ads.
    Interstitial _interstitial = Interstitial::None;
    std::string _interstitialUnit;
    WhenLoaded _when = WhenLoaded::Show;
    std::int64_t _interstitialDueMs = 0;
    Cover _coverKind = Cover::None;
    const HouseGame* _coverGame = nullptr;
    std::int64_t _coverSinceMs = 0;
    std::optional<std::int64_t> _lastFullScreenMs;
    // Videos.
    std::optional<std::string> _videoZone;
    bool _videoStartSent = false;
    std::optional<bool> _reportedAvailability;
};

} // namespace tav::house
