/*
 * Plays a clip and the clips nested in it as one, and turns the events their frames dispatch into
 * callbacks. _playing guards against a second start, and _prev_inv remembers whether the last
 * start had to show a hidden animation, so that stopping or resetting can hide it again. playTime
 * adds a FrameTimer on the animation itself, made at the first timed play, which ends in a reset.
 */
#include "framework/util/Animation.h"

#include "framework/events/animation_event/AnimationEvent.h"
#include "framework/timing/FrameTimer.h"

#include <vector>

namespace tav::fw {

namespace {
/// The clip children as they stand now: playing or stopping a clip may run scripts that change the tree.
std::vector<std::shared_ptr<Clip>> clipChildren(Clip& clip) {
    // The shared pointers also keep a clip alive when a script removes it during the walk.
    std::vector<std::shared_ptr<Clip>> out;
    for (const auto& child : clip.children())
        if (child->asClip()) out.push_back(std::static_pointer_cast<Clip>(child));
    return out;
}
} // namespace

Animation::~Animation() {
    // The entity part outlives this one: the play-time timer must not reach back into it.
    if (_timer) _timer->detach();
}

void Animation::construct() {
    Entity::construct();
    cm.addTypes(Value::list({CB_TYPE_DONE, CB_TYPE_PLAY_TIME, CB_TYPE_INFO}));
    // _prev_inv is still false here, so this halts the clips without touching visibility.
    stopAnimation();
    listenWhileVisible(this, AnimationEvent::ANIMATION_DONE, Listener::of(this, &Animation::onDone));
    listenWhileVisible(this, AnimationEvent::ANIMATION_INFO, Listener::of(this, &Animation::onInfo));
    set_aware_after_children_created(false);
    set_recursive_awareness(true);
}

void Animation::hideAnim(Clip& clip) {
    clip.stop();
    clip.setVisible(false);
}

void Animation::showAnim(Clip& clip, bool play) {
    clip.setVisible(true);
    if (play) clip.play();
}

void Animation::announceDone(Clip& clip) {
    AnimationEvent e(AnimationEvent::ANIMATION_DONE);
    clip.dispatchEvent(e);
}

void Animation::announceInfo(Clip& clip, const std::string& info) {
    AnimationEvent e(AnimationEvent::ANIMATION_INFO,
                     std::make_shared<AnimationEventParam>(AnimationEventParam::TYPE_INFO, info));
    clip.dispatchEvent(e);
}

void Animation::stopNested(Clip& clip) {
    for (const auto& child : clipChildren(clip)) {
        if (auto* animation = dynamic_cast<Animation*>(child.get())) {
            animation->stopAnimation();
        } else {
            child->stop();
            stopNested(*child);
        }
    }
}

// Depth 1 plays the direct clips and recurses with 0, which returns at once. From -1 the count
// moves away from 0, so every level is reached. A nested Animation starts with its own default
// depth, whatever is left here.
void Animation::playNested(Clip& clip, int depth) {
    if (depth == 0) return;
    for (const auto& child : clipChildren(clip)) {
        if (auto* animation = dynamic_cast<Animation*>(child.get())) {
            animation->playAnimation();
        } else {
            child->play();
            playNested(*child, depth - 1);
        }
    }
}

void Animation::resetNested(Clip& clip) {
    for (const auto& child : clipChildren(clip)) {
        child->gotoAndStop(1);
        resetNested(*child);
    }
}

void Animation::playAnimation(int depth) {
    // A second start would find the animation visible and overwrite _prev_inv, losing that it was
    // hidden.
    if (_playing) return;
    _playing = true;
    _prev_inv = !visible();
    setVisible(true);
    play();
    playNested(*this, depth);
}

void Animation::stopAnimation(bool restoreVisibility) {
    _playing = false;
    stop();
    stopNested(*this);
    if (restoreVisibility && _prev_inv) setVisible(false);
}

void Animation::resetAnimation() {
    _playing = false;
    if (_prev_inv) setVisible(false);
    gotoAndStop(1);
    resetNested(*this);
}

void Animation::playTime(double seconds) {
    _play_time = seconds;
    addCB(CB_TYPE_AFTER_CREATE, Function::of(this, &Animation::startTimedPlay, "startTimedPlay"));
}

Value Animation::startTimedPlay(Args) {
    // Made only now because a FrameTimer ignores calls until it is initialised, which happens at
    // once for an owner on the stage.
    if (!_timer) _timer = std::make_shared<FrameTimer>(*this);
    // Drops the end set by an earlier playTime. A play of 2.5 seconds then ends 25 timer units
    // from now; an animation already playing runs on and only its count restarts.
    _timer->clear();
    _timer->delayedCall(Function::of(this, &Animation::timedPlayOver, "timedPlayOver"), _play_time);
    if (!_playing) playAnimation();
    return Value();
}

Value Animation::timedPlayOver(Args) {
    // Reset before the callback, so a callback may start the animation again without having it
    // undone.
    resetAnimation();
    cm.call(CB_TYPE_PLAY_TIME, self());
    return Value();
}

Value Animation::self() {
    // Gives null instead of throwing when no shared pointer owns the animation.
    return Value(weak_from_this().lock());
}

void Animation::onDone(AnimationEvent&) {
    // With the flag set only the own timeline stops: nested clips run on and _playing stays true.
    // Otherwise all stop, and the animation itself stays visible on its last frame.
    if (_play_children_after_done)
        stop();
    else
        stopAnimation(false);
    animationDone();
    cm.call(CB_TYPE_DONE, self());
}

void Animation::onInfo(AnimationEvent& e) {
    const std::string info = e.params ? e.params->info : std::string();
    animationInfo(info);
    cm.call(CB_TYPE_INFO, self(), info);
}

void Animation::destroy() {
    Entity::destroy();
    if (_stop_at_destroy) stopAnimation();
}

} // namespace tav::fw
