#pragma once
// What the units of a framework game keep, per unit, and the stack of units visited.
#include "framework/core/Value.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tav::fw {

class Body;
class GameData;

/// Made with std::make_shared (its GameData objects refer back to it weakly). Kept by the game's screen
/// driver, which steps it forward and back as the player moves between units.
class GameState : public Object, public std::enable_shared_from_this<GameState> {
    TAV_OBJECT_CLASS(GameState, tav::fw::Object, "framework.main")

  public:
    /// The stack holds the first unit, which is current.
    explicit GameState(std::string firstUnit);

    /// Pushes the unit unless it is the current one; it becomes current. Returns it.
    const std::string& stepForward(const std::string& unit);
    /// Steps back one unit at a time, at most `count` times, stopping when only one is left. Returns the
    /// current unit.
    const std::string& stepBack(unsigned count);

    /// A Body goes to the unit's bodies, anything else to its data. The value is set when the key holds
    /// nothing or something false-like, or when `overwrite` is true.
    void store(const std::string& unit, const std::string& key, const Value& value, bool overwrite = true);
    /// The stored value; null when the unit has no data (no value when only the key is missing).
    Value getData(const std::string& unit, const std::string& key) const;
    /// The stored body, or null.
    std::shared_ptr<Body> getBody(const std::string& unit, const std::string& key) const;
    /// The current unit's view, made on its first request and the same object afterwards.
    std::shared_ptr<GameData> getGameData();

    const std::vector<std::string>& stack() const { return _stack; }
    const std::string& current() const { return _current; }

  private:
    std::vector<std::string> _stack;
    std::string _current;
    std::map<std::string, Map, std::less<>> _data;
    std::map<std::string, std::map<std::string, std::shared_ptr<Body>, std::less<>>, std::less<>> _bodies;
    std::map<std::string, std::shared_ptr<GameData>, std::less<>> _game_data_obj;
};

} // namespace tav::fw
