/*
 * Answers the support, platform, version and readiness queries with false or an empty string, and
 * sends the remaining calls to a static helper that throws. The game can therefore hold an
 * extension without a null check and ask isSupported() first. A call made without asking fails at
 * once, instead of leaving the caller waiting for an event.
 */
#pragma once
// The networks of a device without ad extensions: neither is supported, and every call throws AdError.
#include "platform/ads/AdColonyExtension.h"
#include "platform/ads/AdMobExtension.h"

namespace tav {

class NoAdMob final : public AdMobExtension {
  public:
    bool isSupported() const override { return false; }
    void init(const std::string&) override { unsupported(); }
    std::string version() const override { return {}; }
    void showAd(BannerType, HorizontalAlignment, VerticalAlignment) override { unsupported(); }
    void refreshAd() override { unsupported(); }
    void setVisibility(bool) override { unsupported(); }
    void destroyAd() override { unsupported(); }
    void loadInterstitial(const std::string&, WhenLoaded) override { unsupported(); }
    bool isInterstitialReady() const override { return false; }
    void showPendingInterstitial() override { unsupported(); }

  private:
    [[noreturn]] static void unsupported();
};

class NoAdColony final : public AdColonyExtension {
  public:
    bool isSupported() const override { return false; }
    bool isIOS() const override { return false; }
    void configure(const std::string&, const std::string&, const std::string&, const std::string&) override {
        unsupported();
    }
    bool isVideoAvailable(const std::string&) override { unsupported(); }
    void showVideoAd(const std::string&) override { unsupported(); }

  private:
    // The noreturn mark lets isVideoAvailable(), which has a bool result, end in this call without
    // a return statement.
    [[noreturn]] static void unsupported();
};

} // namespace tav
