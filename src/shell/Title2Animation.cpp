#include "shell/Title2Animation.h"

#include "shell/GameRoot.h"

namespace tav::game {

void Title2Animation::construct() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(LAST_FRAME, [this] {
        stop();
        if (GameRoot* root = gameRootOf(*this)) root->tweedsfun();
    });
}

} // namespace tav::game
