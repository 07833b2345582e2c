/*
 * Keeps each unit's bodies and plain data in separate maps, together with the path of units
 * visited. stepForward and stepBack move the current unit, which decides whose view getGameData
 * hands out; stored values stay when a unit is left.
 */
#include "framework/main/GameState.h"

#include "framework/body/Body.h"
#include "framework/main/GameData.h"

namespace tav::fw {

GameState::GameState(std::string firstUnit) : _stack{firstUnit}, _current(std::move(firstUnit)) {}

const std::string& GameState::stepForward(const std::string& unit) {
    if (unit != _current) _stack.push_back(unit);
    _current = unit;
    return _current;
}

const std::string& GameState::stepBack(unsigned count) {
    // The first unit is never popped, so back() always has an element: from A, B, C, a count of 5
    // drops C and B and ends on A.
    for (unsigned i = 0; i < count && _stack.size() > 1; ++i) {
        _stack.pop_back();
        _current = _stack.back();
    }
    return _current;
}

void GameState::store(const std::string& unit, const std::string& key, const Value& value, bool overwrite) {
    if (auto body = value.displayAs<Body>()) {
        auto& bodies = _bodies[unit];
        auto it = bodies.find(key);
        if (it == bodies.end() || !it->second || overwrite) bodies[key] = std::move(body);
        return;
    }
    Map& data = _data[unit];
    auto it = data.find(key);
    if (it == data.end() || it->second.isFalseLike() || overwrite) data[key] = value;
}

Value GameState::getData(const std::string& unit, const std::string& key) const {
    auto u = _data.find(unit);
    if (u == _data.end()) return nullptr;
    auto it = u->second.find(key);
    return it == u->second.end() ? Value() : it->second;
}

std::shared_ptr<Body> GameState::getBody(const std::string& unit, const std::string& key) const {
    auto u = _bodies.find(unit);
    if (u == _bodies.end()) return nullptr;
    auto it = u->second.find(key);
    return it == u->second.end() ? nullptr : it->second;
}

std::shared_ptr<GameData> GameState::getGameData() {
    auto& data = _game_data_obj[_current];
    // The weak pointer avoids an ownership cycle, since this map already owns the view.
    if (!data) data = std::make_shared<GameData>(_current, weak_from_this());
    return data;
}

} // namespace tav::fw
