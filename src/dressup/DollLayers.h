#pragma once
// The clip classes of the doll's layers that act on the doll around them. Each runs its rule whenever it
// shows a frame, whether the code sent it there or it was just built; a sibling the doll does not have (or
// has not built yet) is skipped. The three classes stop on every frame: only the code moves them.
//
// - `dress` (the dress layer): frame 7 puts the doll's `hand1` on its second pose, every other frame on
//   its first; then, while the hair layer `hair` shows hairstyle 10, its inner `hair` follows the dress.
// - `hairf` (the hair layer `hair`): frame 10 shows the doll's `facc1` and sends its own inner `hair` to
//   the dress's frame; every other frame hides `facc1`.
// - `AccessoriesBag` (the bag layer `acc1`): frame N sends the doll's `facc1` to frame N; bags 8, 9, 14
//   and none (23) hide `facc1` and `bhand`, bag 10 shows `facc1` and hides `bhand`, bag 15 hides `facc1`
//   and shows `bhand`; other frames leave both as they are.
#include "platform/display/Clip.h"

namespace tav::game {

/// The frame of the hair layer whose hairstyle has an inner part that follows the dress.
inline constexpr int HAIR_FOLLOWING_DRESS = 10;
/// The dress that wants the second hand pose, and the frames of `hand1`.
inline constexpr int DRESS_WITH_SECOND_HAND = 7;
inline constexpr int USUAL_HAND = 1;
inline constexpr int SECOND_HAND = 2;

/// A layer of the doll whose frames each run `onFrame` after stopping there.
class DollLayer : public Clip {
    TAV_CLASS(DollLayer, tav::Clip, "dressup")

  protected:
    void construct() override;
    /// The rule of the layer for the frame it now shows.
    virtual void onFrame(int frame) = 0;
    /// The doll's layer `name` (a sibling of this one), or null.
    DisplayObject* sibling(std::string_view name) const;
    Clip* siblingClip(std::string_view name) const;
};

class dress final : public DollLayer {
    TAV_CLASS(dress, DollLayer, "dressup")

  protected:
    void onFrame(int frame) override;
};

class hairf final : public DollLayer {
    TAV_CLASS(hairf, DollLayer, "dressup")

  protected:
    void onFrame(int frame) override;
};

class AccessoriesBag final : public DollLayer {
    TAV_CLASS(AccessoriesBag, DollLayer, "dressup")

  protected:
    void onFrame(int frame) override;
};

/// Adds the three layer classes to the class registry.
void registerDollLayerClasses();

} // namespace tav::game
