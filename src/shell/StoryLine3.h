#pragma once
// The animated story: it waits on frame 1 until its screen goes live, and stops at frame 320 on its play
// button, which leads on to the level select.
#include "shell/RootCallingClip.h"

namespace tav {
class MouseEvent;
}

namespace tav::game {

class StoryLine3 : public RootCallingClip {
    TAV_CLASS(StoryLine3, RootCallingClip, "shell")

  public:
    static constexpr int PLAY_BUTTON_FRAME = 320;
    static constexpr int LAST_STOP_FRAME = 397;

  protected:
    void construct() override;

  private:
    void onPlayPressed(MouseEvent& e);
};

} // namespace tav::game
