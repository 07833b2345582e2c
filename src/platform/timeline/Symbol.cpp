/*
 * Looks up a symbol's elements, labels and stops by 1-based frame number, with element() searching
 * the list that elementsOf() picks.
 */
#include "platform/timeline/Symbol.h"

#include <algorithm>

namespace tav {

const std::vector<FrameElement>& Symbol::elementsOf(int frame) const {
    static const std::vector<FrameElement> none;
    if (frame < 1) return none;
    const auto n = static_cast<std::size_t>(frame - 1);
    // With frameLists {0, 0, 1}, frames 1 and 2 share frames[0] and frame 3 gets frames[1]; frame
    // 4 gets the empty list.
    if (!frameLists.empty()) return n < frameLists.size() ? frames[frameLists[n]] : none;
    return n < frames.size() ? frames[n] : none;
}

const FrameElement* Symbol::element(int frame, int placementId) const {
    for (const auto& e : elementsOf(frame))
        if (e.placementId == placementId) return &e;
    return nullptr;
}

int Symbol::frameOfLabel(std::string_view label) const {
    for (const auto& l : labels)
        if (l.name == label) return l.frame;
    return 0;
}

bool Symbol::stopsOn(int frame) const {
    // Binary search relies on stopFrames being ascending.
    return std::binary_search(stopFrames.begin(), stopFrames.end(), frame);
}

} // namespace tav
