#pragma once
// A level button's lock: closed on frame 1; its unlock animation runs from frame 2 to frame 30, where the
// button opens.
#include "platform/display/Clip.h"

namespace tav::game {

class Lock : public Clip {
    TAV_CLASS(Lock, tav::Clip, "shell")

  public:
    static constexpr int OPEN_FRAME = 30;

  protected:
    void construct() override;
};

} // namespace tav::game
