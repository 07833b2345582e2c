/*
 * Walks the outfit field table and stops each layer clip on its field's frame, passing over empty
 * names and clips the doll lacks.
 */
#include "makeover/DollDressing.h"

#include "platform/display/Clip.h"

namespace tav::game {

void showOutfitField(Container& doll, const OutfitField& field, int frame) {
    for (std::string_view layer : field.layers)
        if (Clip* clip = layer.empty() ? nullptr : doll.getChildAs<Clip>(layer)) clip->gotoAndStop(frame);
}

void dressDoll(Container& doll, const DressRecord& outfit) {
    for (const OutfitField& field : OUTFIT_FIELDS)
        showOutfitField(doll, field, outfit.*(field.frame));
}

} // namespace tav::game
