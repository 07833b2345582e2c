/*
 * Indexes class descriptions by qualified and short name, starting with the platform's own
 * classes. Only pointers are stored, so each added ClassInfo must outlive the registry, as the
 * statics behind staticClass() do.
 */
#include "platform/display/ClassInfo.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/PictureClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/Text.h"

namespace tav {

ClassRegistry::ClassRegistry() {
    add<DisplayObject>();
    add<Container>();
    add<Clip>();
    add<PictureClip>();
    add<Shape>();
    add<Text>();
    add<Bitmap>();
    add<Stage>();
}

ClassRegistry& ClassRegistry::global() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(const ClassInfo& info) {
    // A qualified name added again keeps its first entry and is not listed twice.
    if (_byQualified.emplace(info.qualifiedName, &info).second) _ordered.push_back(&info);
    // When two packages share a short name, the first added keeps it.
    _byName.emplace(info.name, &info);
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    std::string key(name);
    if (auto it = _byQualified.find(key); it != _byQualified.end()) return it->second;
    if (auto it = _byName.find(key); it != _byName.end()) return it->second;
    return nullptr;
}

} // namespace tav
