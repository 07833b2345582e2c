#pragma once
// The camera's flash: idle and empty on frame 1, where it waits; started on frame 2 it plays the shutter
// sound and flashes over the stage until frame 20, where it stops and tells the root the photo is done.
// Presses pass through it.
#include "shell/RootCallingClip.h"

namespace tav::game {

class FlashLight : public RootCallingClip {
    TAV_CLASS(FlashLight, RootCallingClip, "photo")

  public:
    static constexpr int SHUTTER_FRAME = 2;
    static constexpr int LAST_FRAME = 20;
    /// The library sound of the shutter.
    static constexpr const char* SHUTTER_SOUND = "pclick";

  protected:
    void construct() override;
};

} // namespace tav::game
