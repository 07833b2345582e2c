/*
 * Moves makeup between a face's layer clips and a doll's record: storing reads mask pieces or
 * cheek opacities off the layers, and replaying puts them back once the layers stand on their
 * frames.
 */
#include "makeover/MakeupReplay.h"

#include "makeover/FaceLayers.h"
#include "makeover/LayerParts.h"
#include "platform/display/Clip.h"

namespace tav::game {

void storeMakeUp(Container& face, const MakeUpFrames& frames, MakeUpRecord& record) {
    // The cast assigns the frame fields alone; lists and opacities stay until a layer past
    // BARE_FRAME overwrites them.
    static_cast<MakeUpFrames&>(record) = frames;
    for (const FaceLayer* desc : PIECE_ORDER) {
        Clip* layer = layerOf(face, *desc);
        if (!layer || layer->currentFrame() <= BARE_FRAME) continue;
        setOutlinesVisible(*layer, *desc, false);
        if (desc->kind == LayerKind::Rouge) {
            record.cheek1Opacity = cheekOpacity(*layer, 0);
            record.cheek2Opacity = cheekOpacity(*layer, 1);
        } else {
            record.*(desc->pieces) = maskPiecePositions(*layer);
        }
    }
}

void replayMakeUp(Container& face, const MakeUpRecord& record) {
    for (const FaceLayer& desc : FACE_LAYERS)
        if (Clip* layer = layerOf(face, desc)) layer->gotoAndStop(record.*(desc.frame));
    // Needs its own pass after the frame changes, since entering a frame resets the pieces placed
    // before it.
    for (const FaceLayer* desc : PIECE_ORDER) {
        Clip* layer = layerOf(face, *desc);
        if (!layer || layer->currentFrame() <= BARE_FRAME) continue;
        if (desc->kind == LayerKind::Rouge) {
            setCheekOpacity(*layer, 0, record.cheek1Opacity);
            setCheekOpacity(*layer, 1, record.cheek2Opacity);
        } else {
            placeMaskPieces(*layer, record.*(desc->pieces));
        }
    }
}

} // namespace tav::game
