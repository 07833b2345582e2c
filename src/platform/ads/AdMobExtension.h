#pragma once
// The banner-and-interstitial ad network, as the game sees it: a platform extension with a support check,
// banners placed by type and alignment, interstitials that show themselves when loaded, and five events
// (AdEvents.h). Implementations: none (NoAdNetwork.h), house (house/), script (ScriptAdNetwork.h).
#include "platform/ads/AdEvents.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace tav {

enum class BannerType { SmartBanner, Banner };
enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Bottom };
/// Whether a loaded interstitial shows itself at once or waits for showPendingInterstitial().
enum class WhenLoaded { Show, Wait };

const char* toString(BannerType type);
const char* toString(HorizontalAlignment alignment);
const char* toString(VerticalAlignment alignment);

/// Calls that cannot be served throw AdError; what the network cannot deliver later (no fill) arrives as
/// FAILED_TO_RECEIVE_AD. Always owned by a std::shared_ptr.
class AdMobExtension : public EventDispatcher, public std::enable_shared_from_this<AdMobExtension> {
  public:
    ~AdMobExtension() override;

    virtual bool isSupported() const = 0;
    /// Starts the network for the app, named by one of its ad-unit identifiers.
    virtual void init(const std::string& adUnitId) = 0;
    virtual std::string version() const = 0;

    /// Requests a banner (replacing the one shown); RECEIVED_AD or FAILED_TO_RECEIVE_AD follows.
    virtual void showAd(BannerType type, HorizontalAlignment horizontal, VerticalAlignment vertical) = 0;
    virtual void refreshAd() = 0;
    /// Throws AdError when there is no banner.
    virtual void setVisibility(bool visible) = 0;
    virtual void destroyAd() = 0;

    /// Throws AdError while another interstitial is loading or on screen.
    virtual void loadInterstitial(const std::string& adUnitId, WhenLoaded when = WhenLoaded::Show) = 0;
    virtual bool isInterstitialReady() const = 0;
    /// Shows the interstitial loaded with WhenLoaded::Wait; throws AdError when none is ready.
    virtual void showPendingInterstitial() = 0;

  protected:
    AdMobExtension() = default;
};

} // namespace tav
