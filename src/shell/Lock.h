#pragma once
// A level button's lock: closed on frame 1; its unlock animation runs from frame 2 to frame 30, where the
// button opens.
#include "shell/RootCallingClip.h"

namespace tav::game {

class Lock : public RootCallingClip {
    TAV_CLASS(Lock, RootCallingClip, "shell")

  public:
    static constexpr int OPEN_FRAME = 30;

  protected:
    void construct() override;
};

} // namespace tav::game
