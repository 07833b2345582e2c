/*
 * Waits closed until unlockFun starts it, then has the root open the button.
 */
#include "shell/Lock.h"

#include "shell/GameRoot.h"

namespace tav::game {

void Lock::construct() {
    waitOnFirstFrame();
    callRootAt(OPEN_FRAME, &GameRoot::levelAccessFun, Then::Stop);
}

} // namespace tav::game
