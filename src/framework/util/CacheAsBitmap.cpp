#include "framework/util/CacheAsBitmap.h"

#include "framework/util/NameTag.h"
#include "platform/display/Clip.h"

namespace tav::fw {

namespace {
void cacheTagged(Clip& clip, std::vector<std::shared_ptr<Clip>>& cached) {
    for (const auto& child : clip.children())
        if (Clip* inner = child->asClip()) cacheTagged(*inner, cached);
    if (hasNameTag(clip.name(), CacheAsBitmap::CACHE_TAG)) {
        clip.setCacheAsBitmap(true);
        cached.push_back(std::static_pointer_cast<Clip>(clip.shared_from_this()));
    }
}
} // namespace

CacheAsBitmap::CacheAsBitmap(Clip& entity) {
    cacheTagged(entity, _cachedElements);
}

void CacheAsBitmap::deleteAll() {
    const auto cached = std::move(_cachedElements);
    _cachedElements.clear();
    for (const auto& clip : cached) {
        if (tav::Container* parent = clip->parent()) {
            clip->setCacheAsBitmap(false);
            parent->removeChild(clip.get());
        }
    }
}

} // namespace tav::fw
