#include "framework/util/AutoMouseEventDisable.h"

#include "framework/util/NameTag.h"
#include "platform/display/Container.h"

namespace tav::fw {

namespace {
void disableBelow(const tav::Container& container) {
    for (const auto& child : container.children()) {
        // Only containers take pointer events of their own on this platform.
        if (tav::Container* interactive = child->asContainer()) {
            if (hasNameTag(interactive->name(), AutoMouseEventDisable::MOUSE_ENABLED_FALSE_TAG))
                interactive->setMouseEnabled(false);
            if (hasNameTag(interactive->name(), AutoMouseEventDisable::MOUSE_CHILDREN_FALSE_TAG))
                interactive->setMouseChildren(false);
            if (interactive->numChildren() > 0) disableBelow(*interactive);
        }
    }
}
} // namespace

void AutoMouseEventDisable::activate() {
    disableBelow(*_root);
}

} // namespace tav::fw
