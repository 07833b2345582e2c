// Where the screen machine calls into the screens after the makeup. Those screens are not built yet: their
// entry scripts and wiring do nothing, so the root still walks through every screen.
#include "platform/events/MouseEvent.h"
#include "shell/GameRoot.h"

namespace tav::game {

// For now the wardrobe's entry only puts the doll's makeup on its face, once the entry has built the doll.
void GameRoot::enterWardrobeScreen() {
    callLater(AFTER_HANDLER_MS, &GameRoot::makeupShowFun);
}
void GameRoot::enterCameraScreen() {}
void GameRoot::enterShowPage() {}
void GameRoot::addDressUpFun() {}
void GameRoot::panelNavFun1(MouseEvent&) {}
void GameRoot::panelNavFun2(MouseEvent&) {}
void GameRoot::dressUpFinishFun(MouseEvent&) {}
void GameRoot::cameraTakenFun(MouseEvent&) {}
void GameRoot::fun19(MouseEvent&) {}
void GameRoot::saveImage(MouseEvent&) {}

} // namespace tav::game
