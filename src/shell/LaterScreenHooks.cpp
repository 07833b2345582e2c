// Where the screen machine calls into the screens after the level select. Those screens are not built
// yet: their entry scripts and wiring do nothing, so the root still walks through every screen.
#include "platform/events/MouseEvent.h"
#include "shell/GameRoot.h"

namespace tav::game {

void GameRoot::enterMakeupScreen() {}
void GameRoot::enterWardrobeScreen() {}
void GameRoot::enterCameraScreen() {}
void GameRoot::enterShowPage() {}
void GameRoot::addmakeUpFun() {}
void GameRoot::addDressUpFun() {}
void GameRoot::panelNavFun1(MouseEvent&) {}
void GameRoot::panelNavFun2(MouseEvent&) {}
void GameRoot::dressUpFinishFun(MouseEvent&) {}
void GameRoot::cameraTakenFun(MouseEvent&) {}
void GameRoot::fun19(MouseEvent&) {}
void GameRoot::saveImage(MouseEvent&) {}

} // namespace tav::game
