#pragma once
// Writes a game played in the window as an input script that the headless host replays to the same
// screen and state: the seed, then the player's input with the frames between, as script commands.
#include "platform/Runtime.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tav::app {

/// The host hands it each input before the runtime sees it and delivers what it answers instead, so the
/// game gets exactly what the script will give it on replay: a press or release away from the pointer is
/// a move there first (the script's `down` and `up` act where the pointer is), the back, menu and home
/// keys are a press and release at once (`key`), and keys the script language has no name for, which the
/// game does not use, are dropped. The host must deliver input before it moves the clock on, as the
/// headless host does, and count every frame it runs with frameDone().
class InputRecorder {
  public:
    /// Writes the header (how to replay, the frame rate) and `seed N` to `out`, which must outlive the
    /// recorder.
    InputRecorder(std::ostream& out, std::uint64_t seed, int fps);
    /// Writes what is still due (see finish()).
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    /// Writes the commands for one input and answers the events to deliver for it.
    std::vector<InputEvent> record(const InputEvent& event);
    /// One frame ran.
    void frameDone() { ++_framesSinceLine; }
    /// Writes a `wait` for the frames run since the last input, so the replay ends on the same frame.
    /// Writing stops after the first call.
    void finish();

  private:
    void waitForFrames();
    void line(const std::string& text);

    std::ostream& _out;
    std::int64_t _framesSinceLine = 0;
    std::optional<Point> _pointer; ///< where the game's pointer is; none before the first pointer input
    bool _finished = false;
};

/// A stage coordinate as the script writes it: the shortest decimal that reads back as the same double.
std::string scriptNumber(double value);

} // namespace tav::app
