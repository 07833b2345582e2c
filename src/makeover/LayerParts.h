#pragma once
// What the makeup code does to one layer clip of a face: its outlines and guide, its frame entry, revealing
// its pieces under the brush, rubbing in its cheeks, and reading and writing where its mask pieces stand.
// These work on any clip with the layer's children, whatever its class; parts the art lacks are skipped.
#include "makeover/FaceLayers.h"
#include "platform/core/Geometry.h"

#include <vector>

namespace tav {
class Clip;
class Container;
} // namespace tav

namespace tav::game {

/// The step by which a rubbed cheek's opacity rises, and the opacity at which it is full.
inline constexpr double CHEEK_STEP = 0.1;
inline constexpr double CHEEK_FULL = 1;

void setOutlinesVisible(Container& layer, const FaceLayer& desc, bool visible);
/// Shows or hides the guide `el` of a layer that has one.
void setGuideVisible(Container& layer, const FaceLayer& desc, bool visible);

/// What entering `frame` does: frame 1 stops and hides the outlines; a colour frame of a masked layer stops,
/// masks the picture with the mask group, parks every mask piece, shows every hit piece and the guide; a
/// colour frame of rouge stops and makes both cheeks transparent. Outlines are left alone on colour frames.
void enterLayerFrame(Clip& layer, const FaceLayer& desc, int frame);

/// The number of hit pieces of a masked layer.
int hitPieceCount(const Container& layer);
/// Reveals every shown hit piece that the stage point lies on (point test on its drawn shape): its mask
/// piece moves to its x and it is hidden. Returns how many were revealed.
int revealPiecesAt(Container& layer, Point stagePoint);
/// Rubs each cheek the stage point lies on whose opacity is below full, by one step; a cheek that becomes
/// full hides its outline. Returns how many cheeks became full.
int rubCheeksAt(Container& layer, const FaceLayer& desc, Point stagePoint);

/// Where the mask pieces stand, in the mask group's coordinates, in child order.
std::vector<PiecePosition> maskPiecePositions(const Container& layer);
/// Puts mask piece i at entry i (pieces beyond the list, or entries beyond the pieces, are left alone).
void placeMaskPieces(Container& layer, const std::vector<PiecePosition>& pieces);

/// The opacity of cheek 0 or 1 (0 when missing), and setting it.
double cheekOpacity(const Container& layer, int cheek);
void setCheekOpacity(Container& layer, int cheek, double opacity);

} // namespace tav::game
