/*
 * Keeps the members of an enter-frame list and sends them the event. Each entry is a raw pointer
 * paired with the object's own _enterFrameList, so add, remove and the destructor update both
 * sides together, and a membership test is one pointer comparison.
 */
#include "platform/display/EnterFrameList.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <memory>

namespace tav {

EnterFrameList::~EnterFrameList() {
    for (DisplayObject* o : _members)
        o->_enterFrameList = nullptr;
}

void EnterFrameList::add(DisplayObject& object) {
    if (object._enterFrameList == this) return;
    // An object belongs to one list at a time, so it leaves the old one first.
    if (object._enterFrameList) object._enterFrameList->remove(object);
    _members.push_back(&object);
    object._enterFrameList = this;
}

void EnterFrameList::remove(DisplayObject& object) {
    if (object._enterFrameList != this) return;
    std::erase(_members, &object);
    object._enterFrameList = nullptr;
}

bool EnterFrameList::contains(const DisplayObject& object) const {
    return object._enterFrameList == this;
}

void EnterFrameList::broadcast() {
    // Listeners may add, remove or destroy members, which would upset a loop over _members, so the
    // loop runs over weak copies.
    std::vector<std::weak_ptr<DisplayObject>> targets;
    targets.reserve(_members.size());
    for (DisplayObject* o : _members)
        targets.push_back(o->weak_from_this());
    for (const auto& weak : targets) {
        auto o = weak.lock();
        if (!o || !o->hasEventListener(Event::ENTER_FRAME)) continue;
        Event e(Event::ENTER_FRAME);
        o->dispatchAtTarget(e);
    }
}

} // namespace tav
