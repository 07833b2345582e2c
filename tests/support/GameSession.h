#pragma once
// The real game on the headless host's pieces (virtual clock, offline services, the clip library in
// assets/), for scenario tests: input scripts drive it, and the test reads the root's state, the log and
// the sounds played.
#include "app/GameFactory.h"
#include "app/ScriptRunner.h"
#include "platform/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/media/SilentSoundSystem.h"
#include "platform/time/Clock.h"
#include "shell/GameRoot.h"

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tav::test {

class GameSession {
  public:
    /// Starts the game at `fps` frames a second (1000 makes every millisecond a frame), on the title or with
    /// the preloader section over it. `beforeStart` runs after the headless services are installed and
    /// before the root is made (to install other services).
    explicit GameSession(int fps = 30, const std::function<void(Runtime&)>& beforeStart = {},
                         app::Opening opening = app::Opening::Title);
    ~GameSession();

    game::GameRoot& root() { return *_root; }
    Runtime& runtime() { return _runtime; }
    SilentSoundSystem& sound();
    std::int64_t now() const { return _clock.nowMs(); }

    /// Plays script lines (the input-script language); the test fails, naming the line, unless they all
    /// pass. Returns the exit code.
    int play(std::string_view script);
    /// The object at an instance-name path from the root, or null.
    DisplayObject* find(std::string_view path);
    Clip* clip(std::string_view path);

    /// Runs frames until `done` holds (checked before each frame); false when it still does not after
    /// `maxFrames`.
    bool runUntil(const std::function<bool()>& done, int maxFrames);
    /// Presses and releases the pointer at the centre of the object's stage bounds, whatever takes the
    /// press there (unlike the script's tap, which insists on reaching the object).
    void pressAt(std::string_view path);
    /// The frame of the clip at `path`, or 0 when there is none.
    int frameOf(std::string_view path);

    bool logged(std::string_view line) const { return count(line) > 0; }
    int count(std::string_view line) const;
    /// Every debug-log line of the run so far.
    const std::vector<std::string>& lines() const { return _log.lines(); }

    /// The plays of the sound `name` recorded so far.
    std::vector<SoundRecord> plays(std::string_view name);
    /// The picture of the stage as the window would show it.
    BitmapData picture();

  private:
    VirtualClock _clock;
    Runtime _runtime;
    app::LogRecorder _log;
    std::ostringstream _messages;
    app::GameContent _content;
    game::GameRoot* _root = nullptr;
    std::unique_ptr<app::ScriptRunner> _runner;
};

} // namespace tav::test
