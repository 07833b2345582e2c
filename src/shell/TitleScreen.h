#pragma once
// The title screen's clip: its intro waits on frame 1, starts the outfit slideshow at frame 7 and arms the
// start button at frame 43.
#include "shell/RootCallingClip.h"

namespace tav::game {

class TitleScreen : public RootCallingClip {
    TAV_CLASS(TitleScreen, RootCallingClip, "shell")

  public:
    static constexpr int SLIDESHOW_FRAME = 7;
    static constexpr int START_BUTTON_FRAME = 43;

  protected:
    void construct() override;
};

} // namespace tav::game
