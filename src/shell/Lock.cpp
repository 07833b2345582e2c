#include "shell/Lock.h"

#include "shell/GameRoot.h"

namespace tav::game {

void Lock::construct() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(OPEN_FRAME, [this] {
        stop();
        if (GameRoot* root = gameRootOf(*this)) root->levelAccessFun();
    });
}

} // namespace tav::game
