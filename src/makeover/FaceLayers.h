#pragma once
// The six makeup layers of a face's `tat` container as the code sees them: which children each has and
// where its state goes in a MakeUpRecord. Every screen's face (makeup, wardrobe, show page) has the same
// layers.
#include "makeover/DollRecords.h"

#include <array>
#include <string_view>
#include <vector>

namespace tav {
class Container;
class Clip;
} // namespace tav

namespace tav::game {

/// How a layer shows its colour: through mask pieces moved over its picture, or through the opacity of two
/// cheeks.
enum class LayerKind { Masked, Rouge };

struct FaceLayer {
    std::string_view instance; ///< the layer's name in `tat`
    std::string_view symbol;   ///< its clip symbol, which is also its clip class
    int lastColourFrame;       ///< colour frames run from 2 to this
    LayerKind kind;
    double parkedX;                           ///< x of a mask piece that covers nothing (masked layers)
    std::array<std::string_view, 2> outlines; ///< the outline clips; an empty second name for one outline
    bool hasGuide;                            ///< shows the guide `el` while being painted
    int MakeUpFrames::*frame;                 ///< the frame field in a record
    std::vector<PiecePosition> MakeUpRecord::*pieces; ///< the piece list (null for rouge)
};

/// The layers in the order in which a replay sends them to their frames.
extern const std::array<FaceLayer, 6> FACE_LAYERS;
/// The same layers in the order in which their pieces are stored and replayed.
extern const std::array<const FaceLayer*, 6> PIECE_ORDER;

/// The layer description with this instance name; null when there is none.
const FaceLayer* faceLayerNamed(std::string_view instance);

/// Names inside a layer.
inline constexpr std::string_view PICTURE = "lp";
inline constexpr std::string_view MASK_GROUP = "lpmsk";
inline constexpr std::string_view HIT_GROUP = "htarea";
inline constexpr std::string_view GUIDE = "el";
inline constexpr std::array<std::string_view, 2> CHEEKS{"r1", "r2"};
/// The container of the six layers in a face.
inline constexpr std::string_view LAYERS_CONTAINER = "tat";

/// The layer clip `layer` of `face` (through its `tat`), or null.
Clip* layerOf(const Container& face, const FaceLayer& layer);

} // namespace tav::game
