/*
 * Holds the table that ties each makeup layer's clip names, parked x and outlines to its fields in
 * a record, with lookups from a name to an entry and from an entry to the clip on a given face.
 * The table is the one copy of the data: the second ordering and the name lookup both hand out
 * pointers into it.
 */
#include "makeover/FaceLayers.h"

#include "platform/display/Clip.h"

namespace tav::game {

const std::array<FaceLayer, 6> FACE_LAYERS{{
    {"eshade",
     "eyeshadow",
     9,
     LayerKind::Masked,
     -100,
     {"ou1", "ou2"},
     false,
     &MakeUpFrames::eyeShadowFrame,
     &MakeUpRecord::eyeShadowPieces},
    {"elash1",
     "meyelays",
     7,
     LayerKind::Masked,
     -100,
     {"ou1", "ou2"},
     true,
     &MakeUpFrames::eyelashFrame,
     &MakeUpRecord::eyelashPieces},
    {"rouge", "mblush", 7, LayerKind::Rouge, 0, {"ro1", "ro2"}, false, &MakeUpFrames::rougeFrame, nullptr},
    {"lips",
     "mlips",
     7,
     LayerKind::Masked,
     -50,
     {"ou", ""},
     false,
     &MakeUpFrames::lipFrame,
     &MakeUpRecord::lipPieces},
    {"elsh1",
     "eyeline",
     7,
     LayerKind::Masked,
     -30,
     {"eou1", "eou2"},
     false,
     &MakeUpFrames::eyelinerFrame,
     &MakeUpRecord::eyelinerPieces},
    {"ebrow1",
     "meyebrow",
     5,
     LayerKind::Masked,
     -50,
     {"ou1", "ou2"},
     true,
     &MakeUpFrames::eyebrowFrame,
     &MakeUpRecord::eyebrowPieces},
}};

// Only the first two layers swap: eyelashes (entry 1) come before eye shadow (entry 0). The
// indexes are positions in FACE_LAYERS, so reordering that table changes this order too.
const std::array<const FaceLayer*, 6> PIECE_ORDER{&FACE_LAYERS[1], &FACE_LAYERS[0], &FACE_LAYERS[2],
                                                  &FACE_LAYERS[3], &FACE_LAYERS[4], &FACE_LAYERS[5]};

const FaceLayer* faceLayerNamed(std::string_view instance) {
    for (const FaceLayer& layer : FACE_LAYERS)
        if (layer.instance == instance) return &layer;
    return nullptr;
}

Clip* layerOf(const Container& face, const FaceLayer& layer) {
    auto* tat = face.getChildAs<Container>(LAYERS_CONTAINER);
    return tat ? tat->getChildAs<Clip>(layer.instance) : nullptr;
}

} // namespace tav::game
