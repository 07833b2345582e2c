/*
 * Manages the functionalities plugged into an item, keeping one slot per type. addFunctionality
 * fills a slot, attaches the functionality and usually queues its activation for after creation;
 * the switching methods then find functionalities by type or walk through them all, with errors
 * contained per functionality so that one failure does not stop the rest.
 */
#include "framework/items/Item.h"

#include "framework/util/Util.h"

#include <exception>

namespace tav::fw {

namespace {
template <class Switch> void guarded(const std::shared_ptr<ItemFunctionality>& f, Switch&& s) {
    if (!f) return;
    try {
        s(*f);
    } catch (const std::exception&) {
        // A functionality that fails to switch is left as it is.
    }
}
} // namespace

void Item::construct() {
    Entity::construct();
    stop();
}

void Item::create() {
    // Runs before init, so the rectangle is sized without whatever init adds.
    if (bounding_box) applyBoundingBox();
    init();
}

std::shared_ptr<ItemFunctionality> Item::getFuncByType(std::string_view type) const {
    for (const auto& f : _functionalities)
        if (f->type() == type) return f;
    return nullptr;
}

void Item::addFunctionality(const std::shared_ptr<ItemFunctionality>& functionality,
                            bool activateAfterCreate) {
    if (!functionality) return;
    bool placed = false;
    for (auto& f : _functionalities) {
        if (f->type() != functionality->type()) continue;
        // Adding the same object again ends here, before a second init or activation callback.
        if (f == functionality) return;
        // The replaced one stops for good: it must not activate again at the next creation.
        std::shared_ptr<ItemFunctionality> old = f;
        // The local pointer keeps the replaced functionality alive while it is detached below.
        f = functionality;
        removeCB(CB_TYPE_AFTER_CREATE, old->activator());
        old->setItem(nullptr);
        placed = true;
        break;
    }
    if (!placed) _functionalities.push_back(functionality);
    // Has to follow the placement in the list: setItem ignores an item whose getFuncByType does
    // not return this functionality.
    functionality->setItem(this);
    if (activateAfterCreate) addCB(CB_TYPE_AFTER_CREATE, functionality->activator());
}

void Item::activateFunctionality(std::string_view type) {
    guarded(getFuncByType(type), [](ItemFunctionality& f) { f.activate(); });
}

void Item::deActivateFunctionality(std::string_view type) {
    guarded(getFuncByType(type), [](ItemFunctionality& f) { f.deActivate(); });
}

void Item::activateAllFunctionalities() {
    // Walks a copy, so a functionality may add or replace others while it switches without
    // invalidating the loop.
    for (const auto& f : std::vector(_functionalities))
        guarded(f, [](ItemFunctionality& x) { x.activate(); });
}

void Item::deActivateAllFunctionalities() {
    for (const auto& f : std::vector(_functionalities))
        guarded(f, [](ItemFunctionality& x) { x.deActivate(); });
}

void Item::applyBoundingBox() {
    Util::applyBoundingBox(*this, 0, 0xFF0000);
}

} // namespace tav::fw
