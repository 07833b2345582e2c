// The camera screen: the ticks of the dolls photographed so far, the photo, the flash and the next button.
// The viewfinder `camdrg` starts following the pointer when the screen's transition ends (addlistFun).
#include "makeover/MakeupControls.h"
#include "photo/FlashLight.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/DebugLog.h"
#include "shell/GameRoot.h"

#include <string>

namespace tav::game {

namespace {

void setTickVisible(GameRoot& root, int doll, bool visible) {
    if (DisplayObject* tick = root.getChildByName("tick" + std::to_string(doll))) tick->setVisible(visible);
}

void setChildVisible(GameRoot& root, std::string_view name, bool visible) {
    if (DisplayObject* object = root.getChildByName(name)) object->setVisible(visible);
}

} // namespace

void GameRoot::enterCameraScreen() {
    for (int doll = 1; doll <= DollRecords::DOLLS; ++doll)
        setTickVisible(*this, doll, false);
    for (int doll = 1; doll < innerLevel && doll <= DollRecords::DOLLS; ++doll)
        setTickVisible(*this, doll, true);
}

void GameRoot::cameraTakenFun(MouseEvent&) {
    clpSound("clk");
    setChildVisible(*this, "kht", false);
    // The photo is taken once: a second press, during the flash or after it, finds no handler.
    if (Clip* camera = childClip("camdrg"))
        camera->removeEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, &GameRoot::cameraTakenFun));
    ++innerLevel;
    setTickVisible(*this, innerLevel - 1, true);
    if (Clip* flash = childClip("cflash")) {
        flash->setVisible(true);
        flash->gotoAndPlay(FlashLight::SHUTTER_FRAME);
    } else {
        // Without its flash the photo still ends, or the screen could never be left.
        trace("cameraTakenFun: the screen has no flash cflash; the photo ends at once");
        calFlashFinFun();
    }
}

void GameRoot::calFlashFinFun() {
    if (Clip* camera = childClip("camdrg")) {
        camera->stopDrag();
        camera->setVisible(false);
    }
    setChildVisible(*this, "camindication", false);
    if (Clip* next = childClip("next2")) {
        next->setVisible(true);
        listen(next, MouseEvent::MOUSE_DOWN, *this, &GameRoot::finishFun2);
    }
}

void GameRoot::finishFun2(MouseEvent&) {
    clpSound("clk");
    if (Clip* next = childClip("next2"))
        next->removeEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, &GameRoot::finishFun2));
    level = 1;
    Levelupfun();
}

} // namespace tav::game
