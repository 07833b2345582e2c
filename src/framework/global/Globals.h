#pragma once
// The framework's registry of program-wide objects: the game's information, the platform's, the click
// logger and the game's state data, under reserved keys, and anything else under free keys.
#include "framework/core/Value.h"

#include <memory>
#include <string>

namespace tav::fw {

class GameData;
class GameInfo;
class Logger;
class PlatformInfo;

class Globals {
  public:
    static constexpr const char* GAME_INFO = "GAME_INFO";
    static constexpr const char* PLATFORM_INFO = "PLATFORM_INFO";
    static constexpr const char* LOGGER = "LOGGER";
    static constexpr const char* GAME_DATA = "GAME_DATA";

    Globals() = delete;

    /// Stores the object under the key and answers true, unless the key is locked, something is there
    /// already and `replace` is false, or the key is GAME_INFO or PLATFORM_INFO and the object is not of
    /// the matching class. With `lock` a successful registration locks the key for good.
    static bool addObject(const Value& object, const std::string& key, bool replace = false,
                          bool lock = false);
    /// The object under the key, or no value.
    static Value getObject(const std::string& key);

    /// Typed lookups of the reserved keys; null when
    /// nothing (of the class) is registered.
    static std::shared_ptr<GameInfo> getInfo();
    static std::shared_ptr<PlatformInfo> getPlatform();
    static std::shared_ptr<Logger> getLogger();
    static std::shared_ptr<GameData> getGameData();

    /// The table from key to object, open to all.
    static Map& list();

    /// Empties the registry and unlocks every key. Nothing is ever removed during a run; this is for hosts
    /// that start a new game in one process, and for tests.
    static void reset();
};

} // namespace tav::fw
