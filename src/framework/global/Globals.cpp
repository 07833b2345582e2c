/*
 * Keeps program-wide objects in one table that is built on first use, beside a set of locked keys.
 * Writes go through addObject, which checks lock, occupancy and class before it stores; the typed
 * getters look a key up and cast the result, so a missing entry and one of another class both come
 * out as null.
 */
#include "framework/global/Globals.h"

#include "framework/info/GameInfo.h"
#include "framework/info/PlatformInfo.h"
#include "framework/log/Logger.h"
#include "framework/main/GameData.h"

#include <set>

namespace tav::fw {

namespace {
struct Registry {
    Map list;
    std::set<std::string, std::less<>> locked;
};
Registry& registry() {
    static Registry r;
    return r;
}
template <class T> std::shared_ptr<T> typed(const char* key) {
    return Globals::getObject(key).objectAs<T>();
}
} // namespace

Map& Globals::list() {
    return registry().list;
}

bool Globals::addObject(const Value& object, const std::string& key, bool replace, bool lock) {
    Registry& r = registry();
    // The lock outranks `replace`: once a key is stored with `lock`, a later call with `replace`
    // true still answers false.
    if (r.locked.count(key)) return false;
    if (!replace && r.list.count(key)) return false;
    if (key == GAME_INFO && !object.objectAs<GameInfo>()) return false;
    if (key == PLATFORM_INFO && !object.objectAs<PlatformInfo>()) return false;
    r.list[key] = object;
    if (lock) r.locked.insert(key);
    return true;
}

Value Globals::getObject(const std::string& key) {
    auto it = registry().list.find(key);
    return it == registry().list.end() ? Value() : it->second;
}

std::shared_ptr<GameInfo> Globals::getInfo() {
    return typed<GameInfo>(GAME_INFO);
}
std::shared_ptr<PlatformInfo> Globals::getPlatform() {
    return typed<PlatformInfo>(PLATFORM_INFO);
}
std::shared_ptr<Logger> Globals::getLogger() {
    return typed<Logger>(LOGGER);
}

std::shared_ptr<GameData> Globals::getGameData() {
    return typed<GameData>(GAME_DATA);
}

void Globals::reset() {
    // Assigns into the same Registry, so a reference taken from list() stays valid and sees the
    // emptied table.
    registry() = Registry{};
}

} // namespace tav::fw
