/*
 * Builds, searches, swaps and copies a figure whose parts are its direct children. Item handling
 * rests on getItems, which collects matches afresh on each call, so parts added or renamed later
 * are seen.
 */
#include "framework/body/Body.h"

#include "framework/util/Util.h"
#include "platform/timeline/ClipLibrary.h"
#include "platform/timeline/Symbol.h"

namespace tav::fw {

void Body::construct() {
    Entity::construct();
    stop();
    set_recursive_awareness(true);
}

bool Body::isItem(const DisplayObject& object) {
    return dynamic_cast<const Clip*>(&object) && object.name().find(ITEM_TAG) != std::string::npos;
}

std::vector<std::shared_ptr<Clip>> Body::getItems() const {
    std::vector<std::shared_ptr<Clip>> out;
    // isItem has already established that the child is a Clip, which the unchecked static cast
    // relies on.
    for (const auto& child : children())
        if (isItem(*child)) out.push_back(std::static_pointer_cast<Clip>(child));
    return out;
}

void Body::hideItems() {
    for (const auto& item : getItems()) {
        item->setAlpha(0);
        item->stop();
    }
}

void Body::stopItems() {
    for (const auto& item : getItems())
        item->stop();
}

std::vector<std::shared_ptr<DisplayObject>> Body::getElementsByName(std::string_view text) const {
    return Util::getChildrenByName(*this, text);
}

void Body::replaceBody(Body& oldBody) {
    auto* parent = dynamic_cast<Entity*>(oldBody.parent());
    if (!parent) return;
    // shared_from_this needs this body to be owned by a shared_ptr already; otherwise it throws.
    auto self = std::static_pointer_cast<Entity>(const_cast<Body*>(this)->shared_from_this());
    parent->container.replaceChild(oldBody, self);
}

std::shared_ptr<Body> Body::clone() const {
    std::shared_ptr<Body> copy;
    // The cast gives null when the symbol builds something other than a Body, and the fallback
    // below then makes the copy from this instance.
    if (symbol() && library()) copy = std::dynamic_pointer_cast<Body>(library()->create(symbol()->name));
    if (!copy)
        copy = Util::sameInstance(Value(std::const_pointer_cast<DisplayObject>(shared_from_this())))
                   .displayAs<Body>();
    if (copy) Util::clone(*this, *copy);
    return copy;
}

} // namespace tav::fw
