#include "photo/FlashLight.h"

#include "shell/GameRoot.h"

namespace tav::game {

void FlashLight::construct() {
    // The flash covers the whole stage, and stays there faded out on its last frame: it must never take a
    // press meant for what lies below (the next button it makes way for).
    setMouseEnabled(false);
    setMouseChildren(false);
    waitOnFirstFrame();
    // Through the root, so that the shutter is silent while the game is muted.
    addFrameScript(SHUTTER_FRAME, [this] {
        if (GameRoot* root = gameRootOf(*this)) root->clpSound(SHUTTER_SOUND);
    });
    callRootAt(LAST_FRAME, &GameRoot::calFlashFinFun, Then::Stop);
}

} // namespace tav::game
