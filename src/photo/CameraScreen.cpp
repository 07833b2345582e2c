// The camera screen: the viewfinder, the photo, the flash and the next button.
#include "platform/events/MouseEvent.h"
#include "shell/GameRoot.h"

namespace tav::game {

void GameRoot::enterCameraScreen() {}
void GameRoot::cameraTakenFun(MouseEvent&) {}
void GameRoot::calFlashFinFun() {}
void GameRoot::finishFun2(MouseEvent&) {}

} // namespace tav::game
