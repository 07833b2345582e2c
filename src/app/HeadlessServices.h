#pragma once
// The platform services of the headless host: nothing reaches the outside world unless asked for, so runs
// repeat exactly.
#include "app/HeadlessHost.h"

namespace tav {
class Runtime;
}

namespace tav::app {

/// Fills every service slot: the silent sound backend that records what was played, the offline web
/// client (every request fails unless a reply was set for its address), the recording link opener, saves
/// into `saveDir` (or kept in memory and logged when it is empty), the clip library's address, and the ad
/// networks of `ads` (none unless asked for).
void installHeadlessServices(Runtime& runtime, const HeadlessOptions& options);

} // namespace tav::app
