#pragma once
// The tour's three units: the menu, the garden where the doll is dressed, and the finale.
#include "framework/units/Unit.h"

namespace tav::fw {
class Animation;
class Body;
} // namespace tav::fw

namespace tav::tour {

/// The title and the start button (a NextButton); the portal logo in its corner.
class TourMenu : public fw::Unit {
    TAV_CLASS(TourMenu, tav::fw::Unit, "tour")

  public:
    TourMenu() = default;

  protected:
    void construct() override;
};

/// The doll (a Body) and two movie buttons that change her hat and bow; it keeps her in the game state,
/// so she is dressed the same when the player comes back and the finale can show her.
class TourGarden : public fw::Unit {
    TAV_CLASS(TourGarden, tav::fw::Unit, "tour")

  public:
    TourGarden() = default;
    static constexpr const char* DOLL_KEY = "doll";

  protected:
    void construct() override;
    void init() override;

  private:
    void nextHat(fw::Args) { cycle("hat_item"); }
    void nextBow(fw::Args) { cycle("bow_item"); }
    void cycle(const char* item);
    fw::Body* doll() const;
};

/// The dressed doll (a copy of the garden's, in the placeholder's place) under confetti whose cue point
/// bursts a star and plays the chime; "Again" replays it, the arrow goes back to the garden.
class TourFinale : public fw::Unit {
    TAV_CLASS(TourFinale, tav::fw::Unit, "tour")

  public:
    TourFinale() = default;

  protected:
    void construct() override;
    void init() override;
    void transitionDone() override;

  private:
    void onCue(fw::Args args);
    void onConfettiDone(fw::Args);
    fw::Animation* confetti() const;
};

} // namespace tav::tour
