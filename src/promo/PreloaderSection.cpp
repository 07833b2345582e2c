/*
 * Runs the promotion page shown over the game. Frame scripts arm each control when the timeline
 * reaches its frame, and a click on a category control goes through follow(), which turns a table
 * row into a tracked link for the gateway. The play button works in two steps: the press moves the
 * game's root to its start page, then the click sends the completion event.
 */
#include "promo/PreloaderSection.h"

#include "platform/events/MouseEvent.h"
#include "platform/io/DebugLog.h"
#include "platform/net/WebRequest.h"
#include "promo/Host.h"
#include "promo/Network.h"
#include "promo/TrackedLink.h"
#include "shell/GameRoot.h"

namespace tav::promo {

// Row order matters because the handlers pass fixed indices to follow(): handleClick2 opens row 2,
// so inserting or moving a row means changing those numbers too.
const PreloaderSection::CategoryLink PreloaderSection::LINKS[7] = {
    {"bg", 1, "/page/exclusive-games", "preloader_background", &PreloaderSection::bgClick1},
    {"button1", 25, "/page/exclusive-games", "exclusive_games_button", &PreloaderSection::handleClick1},
    {"button2", 40, "/dress-up-page-1.html", "dressup_games_button", &PreloaderSection::handleClick2},
    {"button3", 55, "/facial-beauty-page-1.html", "facial_beauty_games_button",
     &PreloaderSection::handleClick3},
    {"button4", 63, "/make-up-page-1.html", "makeup_games_button", &PreloaderSection::handleClick4},
    {"button5", 73, "/cooking-page-1.html", "cooking_games_button", &PreloaderSection::handleClick5},
    {"button6", 83, "/celebrities-page-1.html", "celebrities_games_button", &PreloaderSection::handleClick6},
};

void PreloaderSection::construct() {
    // The scripts keep a reference to the row itself, which stays valid because the table is
    // static.
    for (const CategoryLink& link : LINKS)
        addFrameScript(link.armedAt, [this, &link] { arm(link); });
    addFrameScript(PLAY_FRAME, [this] {
        // Stopping holds the page on this frame, so the play button stays available for as long as
        // the player needs.
        stop();
        armPlayButton();
    });
}

void PreloaderSection::arm(const CategoryLink& link) {
    // The child is looked up when the frame script runs, not at construction, because the
    // animation brings the controls in over time.
    Container* control = getChildAs<Container>(link.control);
    if (!control) {
        trace(std::string("PreloaderSection: no \"") + link.control + "\" on frame " +
              std::to_string(currentFrame()) + " to arm");
        return;
    }
    control->setButtonMode(true);
    control->addEventListener(MouseEvent::CLICK, Listener::of(this, link.handler));
}

void PreloaderSection::armPlayButton() {
    Container* play = getChildAs<Container>(PLAY_BUTTON);
    if (!play) {
        trace(std::string("PreloaderSection: no \"") + PLAY_BUTTON + "\" on frame " +
              std::to_string(PLAY_FRAME));
        return;
    }
    play->setButtonMode(true);
    // Press and click are separate listeners: the press comes first and changes the screen
    // underneath while the section still covers it.
    play->addEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, &PreloaderSection::ADFASDFSD));
    play->addEventListener(MouseEvent::CLICK, Listener::of(this, &PreloaderSection::handlePlayClick));
}

void PreloaderSection::follow(int index) {
    const CategoryLink& link = LINKS[index];
    (void)Network::singleton().gotoURL(WebRequest(portalLink(link.path, link.placement, host())),
                                       Network::DEFAULT_WINDOW);
}

void PreloaderSection::bgClick1(MouseEvent&) {
    follow(0);
}
void PreloaderSection::handleClick1(MouseEvent&) {
    follow(1);
}
void PreloaderSection::handleClick2(MouseEvent&) {
    follow(2);
}
void PreloaderSection::handleClick3(MouseEvent&) {
    follow(3);
}
void PreloaderSection::handleClick4(MouseEvent&) {
    follow(4);
}
void PreloaderSection::handleClick5(MouseEvent&) {
    follow(5);
}
void PreloaderSection::handleClick6(MouseEvent&) {
    follow(6);
}

void PreloaderSection::handlePlayClick(MouseEvent&) {
    // The listener is removed before the event goes out, so further clicks don't send completion
    // again. Dispatching comes last because a completion listener may detach this section from its
    // parent.
    if (Container* play = getChildAs<Container>(PLAY_BUTTON))
        play->removeEventListener(MouseEvent::CLICK, Listener::of(this, &PreloaderSection::handlePlayClick));
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
}

void PreloaderSection::ADFASDFSD(MouseEvent&) {
    trace("function ADFASDFSD");
    // The root is found by walking up the parents, so this has an effect only while the section
    // sits under a game root.
    if (game::GameRoot* root = game::gameRootOf(*this)) root->gotoAndStop(2);
}

} // namespace tav::promo
