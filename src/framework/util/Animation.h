#pragma once
// A timeline animation played, stopped and reset together with every clip nested in it, reporting its
// end and the cue points its frames announce, and playable for a fixed time.
#include "framework/entity/Entity.h"

#include <memory>
#include <string>

namespace tav::fw {

class AnimationEvent;

/// Callbacks: CB_TYPE_DONE and CB_TYPE_PLAY_TIME receive the animation, CB_TYPE_INFO the animation and
/// the cue's text. The animation's frames call announceDone (usually on the last frame) and announceInfo;
/// the events bubble, so every enclosing animation handles them in turn, the nearest first.
///
/// Nested clips, visited in child order: stopping stops every clip at any depth (a nested Animation
/// gets its own stopAnimation and is not entered); playing to a depth plays the clips down to it (-1:
/// every level; a nested Animation plays fully); resetting sends every nested clip to frame 1, stopped.
///
/// It turns unaware right after its creation, and so do the entities inside it (recursive awareness).
/// Its done and info listeners are set up at construction and, like all listen-while-visible listeners,
/// end at its first destruction.
class Animation : public Entity {
    TAV_CLASS(Animation, tav::fw::Entity, "framework.util")

  public:
    static constexpr const char* CB_TYPE_DONE = "CB_TYPE_DONE";
    static constexpr const char* CB_TYPE_PLAY_TIME = "CB_PLAY_TIME";
    static constexpr const char* CB_TYPE_INFO = "CB_TYPE_INFO";
    static constexpr bool DEFAULT_STOP_AT_DESTROY = true;
    static constexpr bool DEFAULT_PLAY_CHILDREN_AFTER_DONE = false;

    Animation() = default;
    ~Animation() override;

    static void hideAnim(Clip& clip);
    static void showAnim(Clip& clip, bool play = false);
    /// Dispatches a bubbling EVENT_ANIMATION_DONE on the clip.
    static void announceDone(Clip& clip);
    /// Dispatches a bubbling EVENT_ANIMATION_INFO with a TYPE_INFO parameter carrying the text.
    static void announceInfo(Clip& clip, const std::string& info);

    /// When not playing: shows it (remembering whether it was hidden), plays its timeline and the nested
    /// clips down to `depth`.
    void playAnimation(int depth = -1);
    /// Stops it and every nested clip; with `restoreVisibility`, hides it again if it was hidden when
    /// last started.
    void stopAnimation(bool restoreVisibility = true);
    /// Not playing, hidden again if it was hidden when started, everything on frame 1 and stopped.
    void resetAnimation();
    /// Plays for `seconds` (in tenths of a second of its own frame timer), then resets and raises
    /// CB_TYPE_PLAY_TIME. Starts at once when created, otherwise at its creation; calling it again
    /// restarts the count.
    void playTime(double seconds);

    bool playing() const { return _playing; }
    bool stop_at_destroy() const { return _stop_at_destroy; }
    void set_stop_at_destroy(bool v) { _stop_at_destroy = v; }
    bool play_children_after_done() const { return _play_children_after_done; }
    void set_play_children_after_done(bool v) { _play_children_after_done = v; }

  protected:
    void construct() override;
    void destroy() override;
    virtual void animationDone() {}
    virtual void animationInfo(const std::string& info) { (void)info; }

  private:
    static void stopNested(Clip& clip);
    static void playNested(Clip& clip, int depth);
    static void resetNested(Clip& clip);
    void onDone(AnimationEvent& e);
    void onInfo(AnimationEvent& e);
    Value startTimedPlay(Args);
    Value timedPlayOver(Args);
    Value self();

    bool _stop_at_destroy = DEFAULT_STOP_AT_DESTROY;
    bool _play_children_after_done = DEFAULT_PLAY_CHILDREN_AFTER_DONE;
    bool _playing = false;
    bool _prev_inv = false;
    std::shared_ptr<FrameTimer> _timer;
    double _play_time = 0;
};

} // namespace tav::fw
