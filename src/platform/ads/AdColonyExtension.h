#pragma once
// The video ad network, as the game sees it: a platform extension configured with an app and its zones,
// asked per zone whether a video is available, told to show one, and sending three events (AdEvents.h).
#include "platform/ads/AdEvents.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace tav {

/// Calls that cannot be served throw AdError. Always owned by a std::shared_ptr.
class AdColonyExtension : public EventDispatcher, public std::enable_shared_from_this<AdColonyExtension> {
  public:
    ~AdColonyExtension() override;

    virtual bool isSupported() const = 0;
    /// Whether the device is an iOS one (which picks the identifier set).
    virtual bool isIOS() const = 0;
    virtual void configure(const std::string& version, const std::string& appId, const std::string& videoZone,
                           const std::string& v4vcZone) = 0;
    /// Throws AdError before configure() or when not supported.
    virtual bool isVideoAvailable(const std::string& zone) = 0;
    /// AD_STARTED follows, then AD_FINISHED when the video ends. Throws AdError when no video is available.
    virtual void showVideoAd(const std::string& zone) = 0;

  protected:
    AdColonyExtension() = default;
};

} // namespace tav
