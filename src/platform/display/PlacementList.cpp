/*
 * Matches a clip's records of timeline-placed children against the elements of a frame, by
 * placement id and with linear scans. Objects are held weakly, so a record can outlast its object,
 * whether forget() emptied it or the object died. takeEnded() gives up one ended record per call,
 * while validate() changes nothing and only reports.
 */
#include "platform/display/PlacementList.h"

#include "platform/display/Container.h"
#include "platform/timeline/Symbol.h"

#include <algorithm>

namespace tav {

namespace {
// The result points into `frame`, so it holds only while that vector is unchanged.
const FrameElement* elementOf(const std::vector<FrameElement>& frame, int placementId) {
    auto it = std::find_if(frame.begin(), frame.end(),
                           [placementId](const FrameElement& e) { return e.placementId == placementId; });
    return it == frame.end() ? nullptr : &*it;
}
} // namespace

// The pointer goes stale once add() or takeEnded() changes _entries.
PlacementList::Entry* PlacementList::find(int placementId) {
    for (auto& e : _entries)
        if (e.placementId == placementId) return &e;
    return nullptr;
}

const PlacementList::Entry* PlacementList::findObject(const DisplayObject* object) const {
    for (const auto& e : _entries)
        if (e.object.lock().get() == object) return &e;
    return nullptr;
}

bool PlacementList::takeEnded(const std::vector<FrameElement>& frame,
                              std::shared_ptr<DisplayObject>& object) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (elementOf(frame, it->placementId)) continue;
        // Locked before the erase, which destroys the weak reference. The object can be null here,
        // so the returned bool, not the object, tells whether a record was taken.
        object = it->object.lock();
        _entries.erase(it);
        return true;
    }
    return false;
}

void PlacementList::forget(const DisplayObject* child) {
    for (auto& e : _entries)
        if (e.object.lock().get() == child) e.object.reset();
}

std::optional<std::string> PlacementList::validate(const Container& owner,
                                                   const std::vector<FrameElement>& frame) const {
    const std::string where = " in \"" + owner.name() + "\"";
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry& e = _entries[i];
        const std::string placement = "placement " + std::to_string(e.placementId);
        // Looking only at earlier records covers each pair once: with ids 4, 7, 4 the third record
        // is reported.
        for (std::size_t j = 0; j < i; ++j)
            if (_entries[j].placementId == e.placementId) return placement + " is recorded twice" + where;
        const FrameElement* element = elementOf(frame, e.placementId);
        if (!element) return placement + " is recorded but the current frame does not place it" + where;
        if (element->depth != e.depth)
            return placement + " is recorded at depth " + std::to_string(e.depth) +
                   " but the frame places it at " + std::to_string(element->depth) + where;
        auto object = e.object.lock();
        // An emptied record still has its id and depth checked above. Skipping it here also keeps
        // two emptied records from counting as holding the same object.
        if (!object) continue;
        if (object->parent() != &owner)
            return placement + " holds \"" + object->name() + "\", which is not a child of the clip" + where;
        for (std::size_t j = 0; j < i; ++j)
            if (_entries[j].object.lock() == object)
                return placement + " holds \"" + object->name() + "\", which placement " +
                       std::to_string(_entries[j].placementId) + " holds too" + where;
    }
    return std::nullopt;
}

} // namespace tav
