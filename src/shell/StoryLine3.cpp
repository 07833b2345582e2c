/*
 * Plays the story up to its play button and holds there; a press sounds the click and asks the
 * root for the next screen.
 */
#include "shell/StoryLine3.h"

#include "platform/events/MouseEvent.h"
#include "shell/GameRoot.h"

namespace tav::game {

void StoryLine3::construct() {
    waitOnFirstFrame();
    addFrameScript(PLAY_BUTTON_FRAME, [this] {
        stop();
        if (auto* play = getChildAs<Container>("play1")) {
            play->setButtonMode(true);
            play->addEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, &StoryLine3::onPlayPressed));
        }
    });
    addFrameScript(LAST_STOP_FRAME, [this] { stop(); });
}

void StoryLine3::onPlayPressed(MouseEvent&) {
    // The listener goes before the root is called, so a second press during the transition cannot
    // advance the screens again.
    if (auto* play = getChildAs<Container>("play1"))
        play->removeEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, &StoryLine3::onPlayPressed));
    if (GameRoot* root = gameRootOf(*this)) {
        root->clpSound("clk");
        root->Levelupfun();
    }
}

} // namespace tav::game
