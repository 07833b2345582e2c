/*
 * Implements both helpers as frame scripts; the root is looked up when the frame is reached, and
 * without one nothing is called.
 */
#include "shell/RootCallingClip.h"

#include "shell/GameRoot.h"

namespace tav::game {

void RootCallingClip::waitOnFirstFrame() {
    addFrameScript(1, [this] { stop(); });
}

void RootCallingClip::callRootAt(int frame, void (GameRoot::*fn)(), Then then) {
    addFrameScript(frame, [this, fn, then] {
        if (then == Then::Stop) stop();
        if (GameRoot* root = gameRootOf(*this)) (root->*fn)();
    });
}

} // namespace tav::game
