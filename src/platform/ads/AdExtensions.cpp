/*
 * Gives the two extension interfaces their out-of-line destructors and spells the banner enums as
 * the fixed words that recorded ad calls carry.
 */
#include "platform/ads/AdColonyExtension.h"
#include "platform/ads/AdMobExtension.h"

namespace tav {

AdMobExtension::~AdMobExtension() = default;
AdColonyExtension::~AdColonyExtension() = default;

const char* toString(BannerType type) {
    return type == BannerType::SmartBanner ? "SMART_BANNER" : "BANNER";
}

const char* toString(HorizontalAlignment alignment) {
    switch (alignment) {
    case HorizontalAlignment::Left:
        return "LEFT";
    case HorizontalAlignment::Center:
        return "CENTER";
    case HorizontalAlignment::Right:
        return "RIGHT";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

const char* toString(VerticalAlignment alignment) {
    return alignment == VerticalAlignment::Top ? "TOP" : "BOTTOM";
}

} // namespace tav
