// The show page: the five dolls one at a time, the replay and saving the picture.
#include "platform/events/MouseEvent.h"
#include "shell/GameRoot.h"

namespace tav::game {

void GameRoot::enterShowPage() {}
void GameRoot::showIndollFun() {}
void GameRoot::changeFunInDoll1(MouseEvent&) {}
void GameRoot::changeFunInDoll2(MouseEvent&) {}
void GameRoot::fun19(MouseEvent&) {}
void GameRoot::saveImage(MouseEvent&) {}

} // namespace tav::game
