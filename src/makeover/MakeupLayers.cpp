/*
 * Ties each makeup layer clip to its face description by instance name and, during construct,
 * hooks its frames so that entering one runs the layer's frame entry.
 */
#include "makeover/MakeupLayers.h"

#include "makeover/LayerParts.h"
#include "platform/display/ClassInfo.h"

#include <stdexcept>
#include <string>

namespace tav::game {

namespace {
const FaceLayer& describe(std::string_view instance) {
    const FaceLayer* layer = faceLayerNamed(instance);
    // The layer is kept as a reference, which cannot be null, so an unknown name has to throw
    // here.
    if (!layer) throw std::logic_error("no makeup layer named " + std::string(instance));
    return *layer;
}
} // namespace

MakeupLayer::MakeupLayer(std::string_view instance) : _layer(describe(instance)) {}

void MakeupLayer::construct() {
    for (int frame = 1; frame <= totalFrames(); ++frame)
        addFrameScript(frame, [this, frame] { enterLayerFrame(*this, _layer, frame); });
}

void registerMakeupLayerClasses() {
    ClassRegistry& classes = ClassRegistry::global();
    classes.add<eyeshadow>();
    classes.add<meyelays>();
    classes.add<mblush>();
    classes.add<mlips>();
    classes.add<eyeline>();
    classes.add<meyebrow>();
}

} // namespace tav::game
