#pragma once
// The clip classes of the six makeup layers. Each runs the layer's frame entry (see LayerParts.h) whenever
// it enters a frame, at creation too, so the code only ever sends a layer to a frame.
#include "makeover/FaceLayers.h"
#include "platform/display/Clip.h"

namespace tav::game {

class MakeupLayer : public Clip {
    TAV_CLASS(MakeupLayer, tav::Clip, "makeover")

  public:
    const FaceLayer& layer() const { return _layer; }

  protected:
    explicit MakeupLayer(std::string_view instance);
    void construct() override;

  private:
    const FaceLayer& _layer;
};

// The class names are the layers' clip symbols.
#define TAV_MAKEUP_LAYER(Type, Instance)                                                                     \
    class Type final : public MakeupLayer {                                                                  \
        TAV_CLASS(Type, MakeupLayer, "makeover")                                                             \
      public:                                                                                                \
        Type() : MakeupLayer(Instance) {}                                                                    \
    }

TAV_MAKEUP_LAYER(eyeshadow, "eshade");
TAV_MAKEUP_LAYER(meyelays, "elash1");
TAV_MAKEUP_LAYER(mblush, "rouge");
TAV_MAKEUP_LAYER(mlips, "lips");
TAV_MAKEUP_LAYER(eyeline, "elsh1");
TAV_MAKEUP_LAYER(meyebrow, "ebrow1");

#undef TAV_MAKEUP_LAYER

/// Adds the six layer classes to the class registry.
void registerMakeupLayerClasses();

} // namespace tav::game
