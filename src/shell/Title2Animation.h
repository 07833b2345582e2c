#pragma once
// The screen-change animation inside the transition panel: it rests on frame 1 and, once started, plays to
// frame 18, where the new screen goes live.
#include "platform/display/Clip.h"

namespace tav::game {

class Title2Animation : public Clip {
    TAV_CLASS(Title2Animation, tav::Clip, "shell")

  public:
    static constexpr int LAST_FRAME = 18;

  protected:
    void construct() override;
};

} // namespace tav::game
