/*
 * Turns prefixed frame labels into frame scripts at construction, so that playing the timeline
 * announces the cues.
 */
#include "tour/TourAnimation.h"

#include "platform/timeline/Symbol.h"

#include <map>
#include <string>

namespace tav::tour {

void TourAnimation::construct() {
    Animation::construct();
    std::map<int, std::string> cues;
    for (const FrameLabel& label : labels())
        if (label.name.rfind(CUE_PREFIX, 0) == 0)
            cues[label.frame] = label.name.substr(std::string(CUE_PREFIX).size());
    const int last = totalFrames();
    // The last frame's cue is left to the script below, which announces it just before the end.
    for (const auto& [frame, cue] : cues)
        if (frame != last) addFrameScript(frame, [this, info = cue] { announceInfo(*this, info); });
    addFrameScript(last, [this, lastCue = cues.count(last) ? cues[last] : std::string()] {
        if (!lastCue.empty()) announceInfo(*this, lastCue);
        announceDone(*this);
    });
}

} // namespace tav::tour
