#include "framework/util/BitmapSmooth.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

namespace tav::fw {

namespace {
void smoothBelow(const tav::Container& container) {
    for (const auto& child : container.children()) {
        if (auto* bitmap = dynamic_cast<Bitmap*>(child.get())) bitmap->setSmoothing(true);
        if (const tav::Container* inner = child->asContainer(); inner && inner->numChildren() > 0)
            smoothBelow(*inner);
    }
}
} // namespace

void BitmapSmooth::activate() {
    smoothBelow(*_root);
}

} // namespace tav::fw
