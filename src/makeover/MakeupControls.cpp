/*
 * Finds the makeup screen's clips by name, starting from the root, and provides the small steps
 * its handlers are built from. Lookups give null when a clip on the way is absent, and the steps
 * that show, glow or listen accept null, so handlers can pass one straight to the other. The
 * chosen colours live in the root's dummyArray, reached through each tool's layer description.
 */
#include "makeover/MakeupControls.h"

#include "makeover/LayerParts.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

#include <charconv>

namespace tav::game {

Clip* makeupFace(const GameRoot& root) {
    return root.childClip("doll");
}

Clip* colourPanel(const GameRoot& root) {
    return root.childClip("ipn");
}

Clip* toolLayer(const GameRoot& root, const MakeupTool& tool) {
    Clip* face = makeupFace(root);
    return face ? layerOf(*face, tool.layer) : nullptr;
}

DisplayObject* colourItem(const GameRoot& root, const MakeupTool& tool, int colour) {
    Clip* panel = colourPanel(root);
    return panel ? panel->getChildByName(tool.item(colour)) : nullptr;
}

const MakeupTool* currentPageTool(const GameRoot& root) {
    Clip* panel = colourPanel(root);
    // Page k belongs to tool k, so the frame is checked against 1 to TOOLS before it is used as a
    // tool number.
    if (!panel || panel->currentFrame() < 1 || panel->currentFrame() > TOOLS) return nullptr;
    return &makeupTool(panel->currentFrame());
}

// Returns a reference, so callers both read the chosen colour and assign a new one through it.
int& workingField(GameRoot& root, const MakeupTool& tool) {
    return root.dummyArray.*(tool.layer.frame);
}

void setShown(DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

void showHint(const GameRoot& root, bool visible) {
    setShown(root.childClip("hnt"), visible);
}

void glow(const GameRoot& root, DisplayObject* object) {
    if (object) object->setFilters({root.glow1});
}

void unglow(DisplayObject* object) {
    if (object) object->setFilters({});
}

void unglowItems(const GameRoot& root, const MakeupTool& tool) {
    for (int colour = FIRST_COLOUR; colour <= tool.lastItem; ++colour)
        unglow(colourItem(root, tool, colour));
}

// Goes through all six layers, not just the current tool's, so outlines left from an earlier tool
// disappear too.
void hideOutlinesOfPaintedLayers(const GameRoot& root) {
    Clip* face = makeupFace(root);
    if (!face) return;
    for (const FaceLayer& desc : FACE_LAYERS)
        if (Clip* layer = layerOf(*face, desc); layer && layer->currentFrame() > BARE_FRAME)
            setOutlinesVisible(*layer, desc, false);
}

void showOutlinesForPainting(Clip& layer, const MakeupTool& tool) {
    setOutlinesVisible(layer, tool.layer, true);
    // The eyebrow layer also has a guide, so testing hasGuide alone would show it there as well;
    // the name limits this to the eyelashes.
    if (tool.layer.instance == "elash1") setGuideVisible(layer, tool.layer, true);
}

void listen(DisplayObject* object, const char* type, GameRoot& root, void (GameRoot::*fn)(MouseEvent&)) {
    if (!object) return;
    if (Container* c = object->asContainer()) c->setButtonMode(true);
    object->addEventListener(type, Listener::of(&root, fn));
}

// The rest of the name must be a number to its last character: "facc12" gives 12, while "facc",
// "facc3x" and a value too big for int give 0. A literal "facc0" also gives 0, so item numbers
// have to start at 1.
int numberAfter(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return 0;
    std::string_view digits = name.substr(prefix.size());
    int n = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return error == std::errc{} && end == digits.data() + digits.size() ? n : 0;
}

// Safe to repeat: dummc stays set, and a missing brush or stage skips its own part only.
void putAwayBrush(GameRoot& root) {
    if (root.dummc) {
        root.dummc->stopDrag();
        root.dummc->setVisible(false);
        root.dummc->setX(PARKED_BRUSH_X);
    }
    // If this listener stayed, the next pointer move could make the parked brush visible again.
    if (Stage* stage = root.stage())
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, Listener::of(&root, &GameRoot::mvnsdfunyt));
}

} // namespace tav::game
