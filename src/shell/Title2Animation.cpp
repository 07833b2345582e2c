/*
 * Reports the end of the transition to the root, which then wires the screen.
 */
#include "shell/Title2Animation.h"

#include "shell/GameRoot.h"

namespace tav::game {

void Title2Animation::construct() {
    waitOnFirstFrame();
    callRootAt(LAST_FRAME, &GameRoot::tweedsfun, Then::Stop);
}

} // namespace tav::game
