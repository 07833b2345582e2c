#pragma once
// Caches the clips tagged "cache" as bitmaps for the life of a unit, and takes them away at its end.
#include <memory>
#include <vector>

namespace tav {
class Clip;
}

namespace tav::fw {

class CacheAsBitmap {
  public:
    static constexpr const char* CACHE_TAG = "cache";

    /// Walks the clips from `entity` down (each clip's clip children first, in index order, then the clip
    /// itself, so the entity comes last) and turns bitmap caching on for every clip tagged "cache".
    /// Children that are not clips are neither tested nor entered.
    explicit CacheAsBitmap(Clip& entity);

    /// For each cached clip that still has a parent: caching off, then out of its parent. The list is
    /// dropped, so a second call does nothing.
    void deleteAll();

    const std::vector<std::shared_ptr<Clip>>& cachedElements() const { return _cachedElements; }

  private:
    std::vector<std::shared_ptr<Clip>> _cachedElements;
};

} // namespace tav::fw
