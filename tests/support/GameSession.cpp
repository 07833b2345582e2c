/*
 * Puts the game root on a virtual clock, drives it by script, by frame or by direct pointer input,
 * and hands its state back to a test. The constructor works in a fixed order: services, the
 * caller's hook, the content, then a script runner over that same root. Scripts and runUntil
 * advance through this one runner, so they share a single timeline. Problems are reported with
 * ADD_FAILURE, with details drawn from the shared _messages stream.
 */
#include "support/GameSession.h"

#include "BuildSettings.h"
#include "app/HeadlessServices.h"
#include "app/InputScript.h"
#include "app/ObjectPath.h"
#include "platform/display/Clip.h"
#include "platform/io/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tav::test {

namespace {
app::HeadlessOptions optionsFor(int fps) {
    app::HeadlessOptions options;
    options.assetsDir = settings::ASSET_DIR;
    options.fps = fps;
    return options;
}
} // namespace

GameSession::GameSession(int fps, const std::function<void(Runtime&)>& beforeStart, app::Opening opening)
    : _clock(fps), _runtime(_clock, RuntimeConfig{800, 600, fps}) {
    app::installHeadlessServices(_runtime, optionsFor(fps));
    if (beforeStart) beforeStart(_runtime);
    _content = app::loadGameContent(settings::ASSET_DIR, _runtime.stage(), _messages, opening);
    _root = dynamic_cast<game::GameRoot*>(_content.root.get());
    if (!_root) {
        ADD_FAILURE() << "the game did not start: " << _messages.str();
        // ADD_FAILURE only records the failure and carries on, so the throw is what keeps a
        // session with a null _root from existing.
        throw std::runtime_error("no game root");
    }
    _runner =
        std::make_unique<app::ScriptRunner>(_runtime, _clock, _content.root, _log, "scenario", _messages);
}

GameSession::~GameSession() = default;

SilentSoundSystem& GameSession::sound() {
    // A cast to a reference throws std::bad_cast if beforeStart installed another kind of sound
    // system.
    return dynamic_cast<SilentSoundSystem&>(*_runtime.services().sound);
}

int GameSession::play(std::string_view script) {
    app::ParsedScript parsed = app::parseInputScript(script);
    if (!parsed.ok()) {
        ADD_FAILURE() << "bad scenario line " << parsed.errorLine << ": " << parsed.error;
        return app::ScriptExit::BAD_SCRIPT;
    }
    // Emptied before each run so that a failure quotes this script's messages, not those of an
    // earlier one.
    _messages.str("");
    int code = _runner->run(parsed.commands);
    if (code != app::ScriptExit::PASSED) ADD_FAILURE() << "the scenario stopped: " << _messages.str();
    return code;
}

DisplayObject* GameSession::find(std::string_view path) {
    return app::resolvePath(*_root, path).object;
}

Clip* GameSession::clip(std::string_view path) {
    DisplayObject* object = find(path);
    return object ? object->asClip() : nullptr;
}

// With maxFrames 2 the condition is tested before frame one, before frame two and once after it;
// with 0 it is tested once and no frame runs.
bool GameSession::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int n = 0; n < maxFrames; ++n) {
        if (done()) return true;
        _runner->step();
    }
    return done();
}

void GameSession::pressAt(std::string_view path) {
    DisplayObject* object = find(path);
    if (!object) {
        ADD_FAILURE() << "no object " << path;
        return;
    }
    Rect r = object->getBounds(&_runtime.stage());
    Point centre{r.x + r.width / 2, r.y + r.height / 2};
    // Both events are delivered together, without a frame between them.
    _runtime.queueInput({InputEvent::Kind::PointerDown, centre, 0});
    _runtime.queueInput({InputEvent::Kind::PointerUp, centre, 0});
    _runtime.deliverInput();
}

int GameSession::frameOf(std::string_view path) {
    Clip* c = clip(path);
    return c ? c->currentFrame() : 0;
}

int GameSession::count(std::string_view line) const {
    const auto& lines = _log.lines();
    // Counts whole-line matches; a line that merely contains the text does not count.
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

std::vector<SoundRecord> GameSession::plays(std::string_view name) {
    std::vector<SoundRecord> out;
    for (const SoundRecord& r : sound().records())
        if (r.kind == SoundRecord::Kind::Play && r.name == name) out.push_back(r);
    return out;
}

BitmapData GameSession::picture() {
    return stagePicture(_runtime.stage());
}

} // namespace tav::test
