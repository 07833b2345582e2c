// The wardrobe screen: its entry, the paged item panel, choosing items and the done button.
#include "platform/events/MouseEvent.h"
#include "shell/GameRoot.h"

namespace tav::game {

// The entry only puts the doll's makeup on its face, once the entry has built the doll.
void GameRoot::enterWardrobeScreen() {
    callLater(AFTER_HANDLER_MS, &GameRoot::makeupShowFun);
}
void GameRoot::addDressUpFun() {}
void GameRoot::panelNavFun1(MouseEvent&) {}
void GameRoot::panelNavFun2(MouseEvent&) {}
void GameRoot::changeFun1(MouseEvent&) {}
void GameRoot::overFun1(MouseEvent&) {}
void GameRoot::outFun1(MouseEvent&) {}
void GameRoot::normalGlowFun() {}
void GameRoot::defaultPositionFun() {}
void GameRoot::dressUpFinishFun(MouseEvent&) {}

} // namespace tav::game
