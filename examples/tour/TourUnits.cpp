/*
 * The units name their next frame and transition in construct(), and use the game data in init().
 * The garden stores a frame number for each item and the doll herself; the finale puts a clone of
 * that doll in place of its own and plays the confetti once the transition is done. The stored
 * frame numbers are what dress a newly built garden doll as before.
 */
#include "tour/TourUnits.h"

#include "framework/body/Body.h"
#include "framework/buttons/BaseButton.h"
#include "framework/main/GameData.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/Animation.h"
#include "platform/io/DebugLog.h"
#include "tour/TourSounds.h"

namespace tav::tour {

namespace {
constexpr const char* CURTAIN = "curtain";
} // namespace

void TourMenu::construct() {
    Unit::construct();
    game_zone = "menu";
    next_frame = "garden";
    transition = CURTAIN;
}

void TourGarden::construct() {
    Unit::construct();
    game_zone = "garden";
    next_frame = "finale";
    transition = CURTAIN;
    fw::BaseButton::setButtonNameClick(*this, "hat_button",
                                       fw::Function::of(this, &TourGarden::nextHat, "nextHat"));
    fw::BaseButton::setButtonNameClick(*this, "bow_button",
                                       fw::Function::of(this, &TourGarden::nextBow, "nextBow"));
}

fw::Body* TourGarden::doll() const {
    return dynamic_cast<fw::Body*>(getChildByName("doll"));
}

void TourGarden::init() {
    fw::Body* body = doll();
    if (!body || !game_data()) return;
    // Dressed as she was when the player was here before.
    for (const char* item : {"hat_item", "bow_item"})
        if (auto* clip = dynamic_cast<Clip*>(body->grab(item).get())) {
            const fw::Value frame = game_data()->getData(item);
            // Before the first choice no number is stored, and the item stays on the frame it has.
            if (frame.isNumber()) clip->gotoAndStop(static_cast<int>(frame.number()));
        }
    // This shares the live doll, so later changes of hat or bow reach the finale without storing
    // her again.
    game_data()->store(DOLL_KEY,
                       fw::Value(std::static_pointer_cast<DisplayObject>(body->shared_from_this())));
}

void TourGarden::cycle(const char* item) {
    fw::Body* body = doll();
    auto* clip = body ? dynamic_cast<Clip*>(body->grab(item).get()) : nullptr;
    if (!clip) return;
    // Frames count from 1. With three frames, 1 gives 1 % 3 + 1 = 2, and 3 gives 3 % 3 + 1 = 1,
    // the first again.
    const int frame = clip->currentFrame() % clip->totalFrames() + 1;
    clip->gotoAndStop(frame);
    // The key is the item's own name, which init() reads back.
    if (game_data()) game_data()->store(item, frame);
    trace(std::string("tour: ") + item + " " + std::to_string(frame));
}

void TourFinale::construct() {
    Unit::construct();
    game_zone = "finale";
    // Its own label, so that going on from here replays the finale.
    next_frame = "finale";
    transition = CURTAIN;
    if (fw::Animation* c = confetti()) {
        c->addCB(fw::Animation::CB_TYPE_INFO, fw::Function::of(this, &TourFinale::onCue, "onCue"));
        c->addCB(fw::Animation::CB_TYPE_DONE,
                 fw::Function::of(this, &TourFinale::onConfettiDone, "onConfettiDone"));
    }
}

fw::Animation* TourFinale::confetti() const {
    return dynamic_cast<fw::Animation*>(getChildByName("confetti"));
}

void TourFinale::init() {
    auto* placeholder = dynamic_cast<fw::Body*>(getChildByName("doll"));
    auto dressed = game_data() ? game_data()->getBody(TourGarden::DOLL_KEY, "garden") : nullptr;
    // Without a stored doll the placeholder stays. The clone takes its name, so that a lookup of
    // "doll" still finds her.
    if (placeholder && dressed) {
        auto copy = dressed->clone();
        copy->setName(placeholder->name());
        copy->replaceBody(*placeholder);
    }
    if (fw::Animation* c = confetti()) c->setVisible(false);
}

void TourFinale::transitionDone() {
    if (fw::Animation* c = confetti()) c->playAnimation();
}

void TourFinale::onCue(fw::Args args) {
    // The cue's name is the second argument; without one the log line ends empty.
    trace("tour: cue " + (args.size() > 1 ? args[1].toString() : std::string()));
    fw::SoundManager::singleton().playSound(TourSounds::CHIME_NAME);
}

void TourFinale::onConfettiDone(fw::Args) {
    trace("tour: confetti done");
}

} // namespace tav::tour
