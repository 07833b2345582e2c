/*
 * Gives each frame of a doll layer a script that stops the layer and then runs its onFrame rule,
 * which acts on sibling layers found by name through the parent. The inner hair is kept in step
 * from both sides: a dress change pushes its frame while hairstyle 10 shows, and reaching
 * hairstyle 10 pulls the dress's current frame. Either order of choosing therefore ends on the
 * same frame.
 */
#include "dressup/DollLayers.h"

#include "platform/display/ClassInfo.h"

#include <optional>

namespace tav::game {

namespace {

/// The name of the inner clip of hairstyle 10, and of the layers the rules reach.
constexpr std::string_view INNER_HAIR = "hair";
constexpr std::string_view HAIR_LAYER = "hair";
constexpr std::string_view DRESS_LAYER = "dress";
constexpr std::string_view HAND = "hand1";
constexpr std::string_view BAG_FRONT = "facc1";
constexpr std::string_view BAG_HAND = "bhand";

void sendTo(Clip* clip, int frame) {
    if (clip) clip->gotoAndStop(frame);
}

void show(DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

Clip* innerHair(Clip* hairLayer) {
    return hairLayer ? hairLayer->getChildAs<Clip>(INNER_HAIR) : nullptr;
}

/// What a bag frame does to `facc1` and `bhand`; none for the frames that leave them alone.
struct BagLook {
    bool front;
    bool hand;
};
// No value is not the same as two falses: frame 9 hides both parts, while frame 11 leaves whatever
// visibility earlier rules set.
std::optional<BagLook> bagLook(int frame) {
    switch (frame) {
    case 8:
    case 9:
    case 14:
    case 23:
        return BagLook{false, false};
    case 10:
        return BagLook{true, false};
    case 15:
        return BagLook{false, true};
    default:
        return std::nullopt;
    }
}

} // namespace

void DollLayer::construct() {
    for (int frame = 1; frame <= totalFrames(); ++frame)
        addFrameScript(frame, [this, frame] {
            stop();
            onFrame(frame);
        });
}

DisplayObject* DollLayer::sibling(std::string_view name) const {
    return parent() ? parent()->getChildByName(name) : nullptr;
}

Clip* DollLayer::siblingClip(std::string_view name) const {
    DisplayObject* object = sibling(name);
    return object ? object->asClip() : nullptr;
}

void dress::onFrame(int frame) {
    sendTo(siblingClip(HAND), frame == DRESS_WITH_SECOND_HAND ? SECOND_HAND : USUAL_HAND);
    Clip* hair = siblingClip(HAIR_LAYER);
    if (hair && hair->currentFrame() == HAIR_FOLLOWING_DRESS) sendTo(innerHair(hair), frame);
}

void hairf::onFrame(int frame) {
    if (frame != HAIR_FOLLOWING_DRESS) {
        // The bag rule writes the visibility of this same layer, so whichever of the two rules ran
        // last decides it.
        show(sibling(BAG_FRONT), false);
        return;
    }
    show(sibling(BAG_FRONT), true);
    if (Clip* dressLayer = siblingClip(DRESS_LAYER)) sendTo(innerHair(this), dressLayer->currentFrame());
}

void AccessoriesBag::onFrame(int frame) {
    sendTo(siblingClip(BAG_FRONT), frame);
    if (std::optional<BagLook> look = bagLook(frame)) {
        show(sibling(BAG_FRONT), look->front);
        show(sibling(BAG_HAND), look->hand);
    }
}

void registerDollLayerClasses() {
    ClassRegistry& classes = ClassRegistry::global();
    // DollLayer itself is not added: its onFrame is pure virtual, so no instance of it can be
    // built.
    classes.add<dress>();
    classes.add<hairf>();
    classes.add<AccessoriesBag>();
}

} // namespace tav::game
