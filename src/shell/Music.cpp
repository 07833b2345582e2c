// The background music, the sound effects and the mute button. Every effect of the game goes through
// clpSound, which plays nothing while muted.
#include "platform/events/MouseEvent.h"
#include "shell/GameRoot.h"

namespace tav::game {

void GameRoot::hgihjkgh() {
    if (!bgSndObj) bgSndObj.emplace("bgSnd");
    bgChannel = bgSndObj->play(0, MUSIC_LOOPS, bgTransform);
}

void GameRoot::stnfun() {
    if (Clip* mute = muteButton()) {
        mute->setButtonMode(true);
        mute->addEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, &GameRoot::muteSound));
    }
}

void GameRoot::muteSound(MouseEvent&) {
    muteFunction();
}

// The button's frame is the mute state: frame 1 sound on, frame 2 muted.
void GameRoot::muteFunction() {
    Clip* mute = muteButton();
    if (!mute) return;
    if (mute->currentFrame() == 1) {
        if (bgChannel) bgChannel->stop();
        stopAllSounds();
        mute->gotoAndStop(2);
        pauseSound = true;
    } else {
        hgihjkgh();
        mute->gotoAndStop(1);
        pauseSound = false;
    }
}

void GameRoot::clpSound(const std::string& name) {
    if (pauseSound) return;
    subSoundChannel = Sound(name).play();
}

} // namespace tav::game
