/*
 * Forwards one unit's reads and writes to the shared game state. The state is held weakly and
 * locked on each call, so a view that outlives it drops writes and reads null; only reads can name
 * another unit.
 */
#include "framework/main/GameData.h"

#include "framework/body/Body.h"
#include "framework/main/GameState.h"

namespace tav::fw {

GameData::GameData(std::string unit, std::weak_ptr<GameState> state)
    : _unit(std::move(unit)), _state(std::move(state)) {}

void GameData::store(const std::string& key, const Value& value, bool overwrite) {
    if (auto state = _state.lock()) state->store(_unit, key, value, overwrite);
}

Value GameData::getData(const std::string& key, const std::string& unit) const {
    auto state = _state.lock();
    return state ? state->getData(unit.empty() ? _unit : unit, key) : Value(nullptr);
}

std::shared_ptr<Body> GameData::getBody(const std::string& key, const std::string& unit) const {
    auto state = _state.lock();
    return state ? state->getBody(unit.empty() ? _unit : unit, key) : nullptr;
}

} // namespace tav::fw
