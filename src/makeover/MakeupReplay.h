#pragma once
// Storing a face's makeup into a record and rebuilding it from one. Every screen's face (the makeup
// screen's, the wardrobe's, the show page's) is a clip holding `tat` with the six layers.
#include "makeover/DollRecords.h"

namespace tav {
class Container;
}

namespace tav::game {

/// Stores the face into `record`: the frame fields from `frames` (the working selection), and for every
/// layer above frame 1 its mask pieces or cheek opacities; those layers' outlines are hidden on the way.
/// Layers on frame 1 keep the record's lists and opacities as they were.
void storeMakeUp(Container& face, const MakeUpFrames& frames, MakeUpRecord& record);

/// Rebuilds the record's makeup on the face: every layer goes to its frame (whose entry parks its pieces
/// or clears its cheeks), then the layers above frame 1 take the record's piece positions and opacities.
/// The face shows the same whatever makeup it showed before.
void replayMakeUp(Container& face, const MakeUpRecord& record);

} // namespace tav::game
