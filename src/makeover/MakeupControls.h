#pragma once
// The makeup screen's controls as its handlers reach them, and the steps several handlers share.
#include "makeover/MakeupTools.h"

namespace tav::game {

/// The makeup screen's face (`doll` on the root), its colour panel `ipn`, and tool k's layer on the face.
Clip* makeupFace(const GameRoot& root);
Clip* colourPanel(const GameRoot& root);
Clip* toolLayer(const GameRoot& root, const MakeupTool& tool);
/// Colour item `colour` of the tool's page, when the panel shows that page.
DisplayObject* colourItem(const GameRoot& root, const MakeupTool& tool, int colour);
/// The tool of the page the panel stands on, or null when there is no panel or its page is not a tool.
const MakeupTool* currentPageTool(const GameRoot& root);

/// The working field of the tool.
int& workingField(GameRoot& root, const MakeupTool& tool);

/// Shows or hides the object, when there is one; the hint `hnt` likewise.
void setShown(DisplayObject* object, bool visible);
void showHint(const GameRoot& root, bool visible);

/// An object glows when its filter list is exactly the root's glow; unglowing empties the list.
void glow(const GameRoot& root, DisplayObject* object);
void unglow(DisplayObject* object);
/// Unglows every colour item of the tool's page.
void unglowItems(const GameRoot& root, const MakeupTool& tool);

/// Hides the outlines of every layer of the face above frame 1 (the guides `el` stay as they are).
void hideOutlinesOfPaintedLayers(const GameRoot& root);

/// Shows a layer's outlines again after its colour was chosen (and, on the eyelashes, the guide).
void showOutlinesForPainting(Clip& layer, const MakeupTool& tool);

/// Ends the carried brush's drag, hides it and parks it at x -1000, and stops following its moves.
void putAwayBrush(GameRoot& root);

/// Adds `fn` for `type` on the object (with the hand cursor), when there is one. The wardrobe wires its
/// items with it too.
void listen(DisplayObject* object, const char* type, GameRoot& root, void (GameRoot::*fn)(MouseEvent&));

/// The number after `prefix` in an instance name ("facc3" with "facc" gives 3); 0 when there is none.
int numberAfter(std::string_view name, std::string_view prefix);

/// The x a put-away brush is parked at, out of the player's reach.
inline constexpr double PARKED_BRUSH_X = -1000;

} // namespace tav::game
