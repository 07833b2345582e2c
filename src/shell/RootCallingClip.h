#pragma once
// The base of the clips whose timelines call back into the game root at scripted frames.
#include "platform/display/Clip.h"

namespace tav::game {

class GameRoot;

class RootCallingClip : public Clip {
    TAV_CLASS(RootCallingClip, tav::Clip, "shell")

  protected:
    enum class Then { Play, Stop };

    /// The clip waits on frame 1 until something starts it.
    void waitOnFirstFrame();
    /// On reaching `frame` the clip stops (or plays on) and calls `fn` on the root it is shown under.
    void callRootAt(int frame, void (GameRoot::*fn)(), Then then);
};

} // namespace tav::game
