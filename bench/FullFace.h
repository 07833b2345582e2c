// A face with every cosmetic painted in full, as the benchmarks that replay or show made-up dolls need.
#pragma once

#include "app/ObjectPath.h"
#include "makeover/FaceLayers.h"
#include "makeover/LayerParts.h"
#include "makeover/MakeupReplay.h"
#include "platform/display/Clip.h"

namespace tav::bench {

/// Puts each cosmetic layer of `face` on the colour `colourOf(layer)` gives, reveals every piece, fills
/// both cheeks, and stores the result in `record`.
template <class ColourOf>
void paintWholeFace(Container& face, ColourOf colourOf, game::MakeUpRecord& record) {
    game::MakeUpFrames frames;
    for (const game::FaceLayer& desc : game::FACE_LAYERS) {
        Clip& layer = *game::layerOf(face, desc);
        const int colour = colourOf(desc);
        layer.gotoAndStop(colour);
        frames.*(desc.frame) = colour;
        if (Container* hits = layer.getChildAs<Container>(game::HIT_GROUP))
            for (const auto& hit : hits->children())
                if (auto p = app::findShapePoint(*hit)) game::revealPiecesAt(layer, *p);
        game::setCheekOpacity(layer, 0, 1);
        game::setCheekOpacity(layer, 1, 1);
    }
    game::storeMakeUp(face, frames, record);
}

} // namespace tav::bench
