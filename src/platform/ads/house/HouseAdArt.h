#pragma once
// The house ads' pictures, drawn from vector shapes and text: a banner, an interstitial with its close
// button, and a video with a progress bar. Each is a tree in its own coordinates, its top-left at the origin.
#include "platform/ads/house/HouseGames.h"
#include "platform/display/Clip.h"

#include <memory>

namespace tav::house {

/// Instance names of the parts that the network steers.
inline constexpr const char* CLOSE_BUTTON = "close_btn";
inline constexpr const char* CLOSE_LIVE = "live";       ///< the close button's look once it can be pressed
inline constexpr const char* CLOSE_WAITING = "waiting"; ///< its look before
inline constexpr const char* PROGRESS = "progress";     ///< the video's progress bar, scaled 0..1 along x
inline constexpr const char* SPARKLES = "sparkles";     ///< the video's moving part

std::shared_ptr<Clip> drawBanner(const HouseGame& game, double width, double height);
std::shared_ptr<Clip> drawInterstitial(const HouseGame& game, double width, double height);
std::shared_ptr<Clip> drawVideo(const HouseGame& game, double width, double height);

/// Moves the video (drawn `height` high) to `t` seconds and its progress bar to `fraction` (0..1).
void showVideoAt(Clip& video, double height, double t, double fraction);

} // namespace tav::house
