#pragma once
// Networks whose answers are set by a test or an input script: supported or not, fill or no fill, ready or
// not, a video available or not per question. Every call is recorded and written to the debug log as
// "ads: admob CALL" or "ads: adcolony CALL", so input scripts can expect-log them. Events that follow a call
// (a received ad, a video's start and end) are sent on the next tick; send() dispatches one at once.
#include "platform/ads/AdColonyExtension.h"
#include "platform/ads/AdMobExtension.h"

#include <deque>
#include <string>
#include <vector>

namespace tav {

class ScriptAdMob final : public AdMobExtension {
  public:
    static constexpr int BANNER_WIDTH = 800;
    static constexpr int BANNER_HEIGHT = 80;
    static constexpr int INTERSTITIAL_WIDTH = 800;
    static constexpr int INTERSTITIAL_HEIGHT = 600;

    // The answers.
    bool supported = true;
    /// Loads and banners are filled (RECEIVED_AD, then SCREEN_PRESENTED for a shown interstitial), or fail
    /// with FAILED_TO_RECEIVE_AD "no fill".
    bool fill = true;
    bool interstitialReady = false;
    /// The failures that throw AdError.
    bool loadThrows = false;
    bool visibilityThrows = false;
    std::string versionText = "script-1";

    /// Every call, in order ("init ID", "showAd SMART_BANNER LEFT TOP", "loadInterstitial ID", ...).
    const std::vector<std::string>& calls() const { return _calls; }
    /// How many calls start with `prefix`.
    int count(const std::string& prefix) const;
    void send(AdMobEvent event);

    bool isSupported() const override;
    void init(const std::string& adUnitId) override;
    std::string version() const override;
    void showAd(BannerType type, HorizontalAlignment horizontal, VerticalAlignment vertical) override;
    void refreshAd() override;
    void setVisibility(bool visible) override;
    void destroyAd() override;
    void loadInterstitial(const std::string& adUnitId, WhenLoaded when) override;
    bool isInterstitialReady() const override;
    void showPendingInterstitial() override;

  private:
    void record(std::string call) const;
    void sendLater(std::vector<AdMobEvent> events);
    mutable std::vector<std::string> _calls;
};

class ScriptAdColony final : public AdColonyExtension {
  public:
    // The answers.
    bool supported = true;
    bool ios = false;
    /// Answers to isVideoAvailable, one per question; when they run out, `videoAvailable`.
    std::deque<bool> availability;
    bool videoAvailable = true;
    /// isVideoAvailable throws AdError (as it does when not supported).
    bool availabilityThrows = false;
    /// What AD_FINISHED reports for a shown video.
    bool videoSucceeds = true;

    const std::vector<std::string>& calls() const { return _calls; }
    int count(const std::string& prefix) const;
    void send(AdColonyEvent event);

    bool isSupported() const override;
    bool isIOS() const override;
    void configure(const std::string& version, const std::string& appId, const std::string& videoZone,
                   const std::string& v4vcZone) override;
    bool isVideoAvailable(const std::string& zone) override;
    void showVideoAd(const std::string& zone) override;

  private:
    void record(std::string call) const;
    mutable std::vector<std::string> _calls;
};

} // namespace tav
