/*
 * Collects a game's settings through setters that store a value once and ignore later calls. A
 * rejected value goes to the callback in _invalid_param_func and leaves its field open for another
 * try, except that an empty game name is both reported and stored. The callback should be set
 * first, since reports made without it are dropped, and the save name has to follow the game name.
 */
#include "framework/info/GameInfo.h"

#include "framework/error/Errors.h"
#include "framework/error/GameError.h"
#include "framework/util/Messenger.h"

#include <algorithm>
#include <cctype>

namespace tav::fw {

namespace {
const GameInfo::Portal PORTALS[] = {
    {GameInfo::PORTAL_LUMO, "lumo", "http://www.lumo.invalid/", "https://facebook.invalid/lumogames",
     "https://youtube.invalid/lumogames"},
    {GameInfo::PORTAL_PIMSY, "pimsy", "http://www.pimsy.invalid/", "https://facebook.invalid/pimsygames",
     "https://youtube.invalid/pimsygames"},
    {GameInfo::PORTAL_VEX, "vex", "http://www.vex.invalid/", "https://facebook.invalid/vexgames", ""},
};

std::string lowerCased(std::string s) {
    // Takes unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
} // namespace

// The match is exact and case-sensitive; the returned pointer refers to the static table, so the
// caller must not free it.
const GameInfo::Portal* GameInfo::findPortal(std::string_view code) {
    for (const Portal& p : PORTALS)
        if (code == p.code) return &p;
    return nullptr;
}

GameInfo::GameInfo() : _orvo_studios_url(ORVO_STUDIOS_URL) {}

void GameInfo::invalid(const char* parameter) const {
    if (_invalid_param_func) _invalid_param_func.call({parameter});
}

void GameInfo::set_game_name(const Value& value) {
    if (_game_name) return;
    if (value.isNullish() || value.toString().empty()) invalid("game_name");
    if (value.isNullish()) return;
    // "Quest" is stored as "quest". An empty text also fills the field, so a later name is
    // ignored.
    _game_name = lowerCased(value.toString());
    Messenger::engineShow("Game Name:", *_game_name);
}

void GameInfo::set_game_portal(const Value& value) {
    if (_game_portal) return;
    // A value that is not a string takes the same path as an unknown code.
    const Portal* portal = value.isString() ? findPortal(value.string()) : nullptr;
    if (!portal) {
        invalid("portal");
        Messenger::engineShow("Portal:", "");
        return;
    }
    _game_portal = portal->code;
    _game_portal_url = portal->homePage;
    _facebook_url = portal->facebookPage;
    // Tests the first character: an empty channel leaves the field unset, so youtube_url() gives
    // no value instead of an empty text.
    if (*portal->youtubeChannel) _youtube_url = portal->youtubeChannel;
    Messenger::engineShow("Portal:", portal->shortName);
}

void GameInfo::set_game_content(const Value& value) {
    if (_game_content) return;
    const std::string code = value.isString() ? value.string() : std::string();
    if (code != CONTENT_SIMPLE && code != CONTENT_COBRAND) {
        invalid("game_content");
        Messenger::engineShow("Game Content:", nullptr);
        return;
    }
    _game_content = code == CONTENT_SIMPLE ? "simple" : "cobrand";
    Messenger::engineShow("Game Content:", *_game_content);
}

void GameInfo::set_host_url(const Value& value) {
    if (_host_url || value.isNullish() || value.toString().empty()) return;
    _host_url = value.toString();
    Messenger::engineShow("Host URL:", *_host_url);
}

void GameInfo::set_tracking(bool value) {
    // Tests whether a value was stored, not which one: a first call with false also settles it,
    // and a later true is ignored.
    if (_tracking) return;
    _tracking = value;
    Messenger::engineShow("Tracking enabled:", value);
}

void GameInfo::set_save_name(const Value& value) {
    if (_save_name) return;
    // Must precede the fallback below, which dereferences the game name.
    if (!_game_name)
        GameError::throwError(ErrorParamDependency(Value(staticClass()), "game_name", "save_name"));
    const bool given = !value.isNullish() && !value.toString().empty();
    _save_name = given ? value.toString() : *_game_name;
    Messenger::engineShow("Save Name:", *_save_name);
}

void GameInfo::set_invalid_param_func(const Function& callback) {
    if (!_invalid_param_func) _invalid_param_func = callback;
}

void GameInfo::set_stage(Stage* stage) {
    // Null does not use up the single write. The pointer is kept without ownership.
    if (!_stage && stage) _stage = stage;
}

} // namespace tav::fw
