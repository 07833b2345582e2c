#pragma once
// The events the two ad-network extensions send. Networks dispatch them on the game thread, never from
// inside the call that caused them.
#include "platform/events/Event.h"

#include <string>

namespace tav {

/// An event of the banner-and-interstitial network.
class AdMobEvent : public Event {
  public:
    static constexpr const char* FAILED_TO_RECEIVE_AD = "FAILED_TO_RECEIVE_AD";
    static constexpr const char* RECEIVED_AD = "RECEIVED_AD";
    static constexpr const char* SCREEN_PRESENTED = "SCREEN_PRESENTED";
    static constexpr const char* SCREEN_DISMISSED = "SCREEN_DISMISSED";
    static constexpr const char* LEAVE_APPLICATION = "LEAVE_APPLICATION";

    explicit AdMobEvent(std::string type) : Event(std::move(type)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<AdMobEvent>(*this); }

    static AdMobEvent failed(std::string reason) {
        AdMobEvent e(FAILED_TO_RECEIVE_AD);
        e.errorReason = std::move(reason);
        return e;
    }
    static AdMobEvent received(bool interstitial, int width, int height) {
        AdMobEvent e(RECEIVED_AD);
        e.isInterstitial = interstitial;
        e.width = width;
        e.height = height;
        return e;
    }

    /// For FAILED_TO_RECEIVE_AD: why no ad came.
    std::string errorReason;
    /// For RECEIVED_AD: an interstitial (true) or a banner, and its size in stage pixels.
    bool isInterstitial = false;
    int width = 0;
    int height = 0;

    /// The received ad's size as "WIDTHxHEIGHT".
    std::string dimensions() const { return std::to_string(width) + "x" + std::to_string(height); }
};

/// An event of the video network.
class AdColonyEvent : public Event {
  public:
    static constexpr const char* AD_STARTED = "AD_STARTED";
    static constexpr const char* AD_FINISHED = "AD_FINISHED";
    static constexpr const char* AD_AVAILABILITY_CHANGE = "AD_AVAILABILITY_CHANGE";

    explicit AdColonyEvent(std::string type) : Event(std::move(type)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<AdColonyEvent>(*this); }

    static AdColonyEvent finished(bool success) {
        AdColonyEvent e(AD_FINISHED);
        e.success = success;
        return e;
    }
    static AdColonyEvent availability(bool available, std::string zone) {
        AdColonyEvent e(AD_AVAILABILITY_CHANGE);
        e.available = available;
        e.zone = std::move(zone);
        return e;
    }

    /// For AD_FINISHED: the video played to its end.
    bool success = false;
    /// For AD_AVAILABILITY_CHANGE: whether the zone now has a video, and which zone.
    bool available = false;
    std::string zone;
};

} // namespace tav
