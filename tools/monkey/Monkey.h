#pragma once
// The monkey: plays the game with random pointer input from a seed, and watches for faults.
#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace tav {
class DisplayObject;
class Runtime;
class VirtualClock;
} // namespace tav

namespace tav::monkey {

/// A fault the monkey saw: which event, and the log line or the reason.
struct Fault {
    std::uint64_t event = 0; ///< 1-based; replaying the same seed up to this event reproduces it
    std::string what;
};

/// Sends one random event at a time to a headless runtime: pointer moves, presses, releases, drags and
/// taps, at random stage points or on random live controls (shown objects with pointer listeners), and
/// waits of a few frames. Keys are only menu and home, never the back key. Every event is followed by one
/// frame. The same seed on the same game gives the same run.
class Monkey {
  public:
    Monkey(Runtime& runtime, VirtualClock& clock, DisplayObject& root, std::uint64_t seed);

    /// Runs the next event and its frame.
    void step();
    std::uint64_t events() const { return _events; }
    /// How many events ended on each label of the root clip.
    const std::map<std::string, std::uint64_t>& screens() const { return _screens; }

  private:
    void tapControl(bool drag);
    void randomPointer();
    void frames(int count);
    void send(int kind, double x, double y);
    double randomX();
    double randomY();
    int below(int n);

    Runtime& _runtime;
    VirtualClock& _clock;
    DisplayObject& _root;
    std::mt19937_64 _random;
    std::uint64_t _events = 0;
    double _x = 0;
    double _y = 0;
    std::map<std::string, std::uint64_t> _screens;
};

} // namespace tav::monkey
