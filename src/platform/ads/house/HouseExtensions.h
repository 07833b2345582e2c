/*
 * Adapts the game's two ad interfaces to HouseAdNetwork by passing calls straight through, keeping
 * no ad state of its own. Events travel the other way, through the sink that each create()
 * installs on the network. Extensions on the same network therefore affect each other: an
 * interstitial shown through one makes videos unavailable through the other.
 */
#pragma once
// The two extensions over one house network: what the game calls, handed to HouseAdNetwork.
#include "platform/ads/AdColonyExtension.h"
#include "platform/ads/AdMobExtension.h"
#include "platform/ads/house/HouseAdNetwork.h"

namespace tav::house {

// Built through create(), since a bare object would have no sink and receive no events. The
// network has one AdMob sink, so a second create() on it takes the events away from the first.
class HouseAdMob final : public AdMobExtension {
  public:
    static constexpr const char* VERSION = "house-1.0";
    /// Connects itself to the network's banner events.
    static std::shared_ptr<HouseAdMob> create(std::shared_ptr<HouseAdNetwork> network);

    bool isSupported() const override { return true; }
    void init(const std::string& adUnitId) override { _network->init(adUnitId); }
    std::string version() const override { return VERSION; }
    void showAd(BannerType type, HorizontalAlignment horizontal, VerticalAlignment vertical) override {
        _network->requestBanner(type, horizontal, vertical);
    }
    void refreshAd() override { _network->refreshBanner(); }
    // Throws AdError until a banner has arrived.
    void setVisibility(bool visible) override { _network->setBannerVisible(visible); }
    void destroyAd() override { _network->destroyBanner(); }
    void loadInterstitial(const std::string& adUnitId, WhenLoaded when) override {
        _network->loadInterstitial(adUnitId, when);
    }
    bool isInterstitialReady() const override { return _network->interstitialReady(); }
    void showPendingInterstitial() override { _network->showPendingInterstitial(); }

  private:
    explicit HouseAdMob(std::shared_ptr<HouseAdNetwork> network) : _network(std::move(network)) {}
    // Shared ownership keeps the network alive with the extension; the sink points back weakly,
    // which avoids a cycle.
    std::shared_ptr<HouseAdNetwork> _network;
};

class HouseAdColony final : public AdColonyExtension {
  public:
    static std::shared_ptr<HouseAdColony> create(std::shared_ptr<HouseAdNetwork> network);

    bool isSupported() const override { return true; }
    bool isIOS() const override { return false; }
    // Only the video zone matters to the house network; the other three arguments are ignored.
    void configure(const std::string&, const std::string&, const std::string& videoZone,
                   const std::string&) override {
        _network->configureVideos(videoZone);
    }
    // Throws AdError, rather than returning false, if configure() has not been called.
    bool isVideoAvailable(const std::string& zone) override { return _network->videoAvailable(zone); }
    void showVideoAd(const std::string& zone) override { _network->showVideo(zone); }

  private:
    explicit HouseAdColony(std::shared_ptr<HouseAdNetwork> network) : _network(std::move(network)) {}
    std::shared_ptr<HouseAdNetwork> _network;
};

} // namespace tav::house
