#pragma once
// What kind of platform the game runs on, as a framework game registers it in Globals.
#include "framework/core/Object.h"

#include <optional>
#include <string>

namespace tav::fw {

class PlatformInfo : public Object {
    TAV_OBJECT_CLASS(PlatformInfo, tav::fw::Object, "framework.info")

  public:
    static constexpr const char* PLATFORM_WEB = "web";
    static constexpr const char* PLATFORM_MOBILE = "mobile";

    /// "" until set.
    const std::string& platform() const;
    /// Write-once: the first text set stays, whatever it is.
    void set_platform(std::string value) {
        if (!_platform) _platform = std::move(value);
    }
    bool isWeb() const { return _platform == PLATFORM_WEB; }
    bool isMobile() const { return _platform == PLATFORM_MOBILE; }

  private:
    std::optional<std::string> _platform;
};

inline const std::string& PlatformInfo::platform() const {
    static const std::string none;
    return _platform ? *_platform : none;
}

} // namespace tav::fw
