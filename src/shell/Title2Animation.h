#pragma once
// The screen-change animation inside the transition panel: it rests on frame 1 and, once started, plays to
// frame 18, where the new screen goes live.
#include "shell/RootCallingClip.h"

namespace tav::game {

class Title2Animation : public RootCallingClip {
    TAV_CLASS(Title2Animation, RootCallingClip, "shell")

  public:
    static constexpr int LAST_FRAME = 18;

  protected:
    void construct() override;
};

} // namespace tav::game
