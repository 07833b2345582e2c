#pragma once
// One unit's view of the game state: its own stores, and reads of any unit's.
#include "framework/core/Value.h"

#include <memory>
#include <string>

namespace tav::fw {

class Body;
class GameState;

class GameData : public Object {
    TAV_OBJECT_CLASS(GameData, tav::fw::Object, "framework.main")

  public:
    GameData(std::string unit, std::weak_ptr<GameState> state);

    const std::string& unit() const { return _unit; }
    /// store on the state, for this unit. Nothing once the state is gone.
    void store(const std::string& key, const Value& value, bool overwrite = true);
    /// getData on the state, for the named unit or (empty) this one.
    Value getData(const std::string& key, const std::string& unit = {}) const;
    std::shared_ptr<Body> getBody(const std::string& key, const std::string& unit = {}) const;

  private:
    std::string _unit;
    std::weak_ptr<GameState> _state;
};

} // namespace tav::fw
