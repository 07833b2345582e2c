#include "photo/FlashLight.h"

#include "shell/GameRoot.h"

namespace tav::game {

void FlashLight::construct() {
    waitOnFirstFrame();
    // Through the root, so that the shutter is silent while the game is muted.
    addFrameScript(SHUTTER_FRAME, [this] {
        if (GameRoot* root = gameRootOf(*this)) root->clpSound(SHUTTER_SOUND);
    });
    callRootAt(LAST_FRAME, &GameRoot::calFlashFinFun, Then::Stop);
}

} // namespace tav::game
