#pragma once
// The tour's screen driver: it keeps the game state, moves between the units on their game events behind
// a curtain, and tells each new unit when the curtain has opened.
#include "framework/core/Value.h"
#include "framework/events/game_event/GameEvent.h"
#include "platform/display/Clip.h"
#include "platform/time/TimerQueue.h"

#include <memory>
#include <string>

namespace tav::fw {
class Animation;
class GameState;
} // namespace tav::fw

namespace tav::tour {

/// Frames by label: "boot" (no unit), "menu", "garden", "finale". At construction it registers the
/// framework's services for this run (game information, the click logger, the game state's data), then
/// shows the menu.
///
/// A unit's TYPE_NEXT goes to its `next_frame` (stepForward), TYPE_BACK steps back `count` units; 1 ms
/// later, outside the unit's click, the root goes to the label (through "boot" when it is already there,
/// so that a replay builds the unit afresh), registers the new unit's game data first, and plays the
/// curtain; when the curtain ends, a TRANSITION game event with TYPE_DONE goes to the units.
class TourRoot : public Clip {
    TAV_CLASS(TourRoot, tav::Clip, "tour")

  public:
    static constexpr const char* BOOT_LABEL = "boot";
    static constexpr const char* FIRST_UNIT = "menu";

    TourRoot() = default;
    ~TourRoot() override;

    const std::shared_ptr<fw::GameState>& state() const { return _state; }

  protected:
    void construct() override;

  private:
    void registerServices();
    void show(const std::string& label, const std::string& transition);
    void onUnitDone(fw::GameEvent& e);
    void onUnitOutput(fw::GameEvent& e);
    void onCurtainOpen(fw::Args);
    fw::Animation* curtain() const;

    std::shared_ptr<fw::GameState> _state;
    TimerId _moveTimer = 0;
};

} // namespace tav::tour
