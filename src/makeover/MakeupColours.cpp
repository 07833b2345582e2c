// Choosing a colour from the panel picks up the tool's brush and restarts its layer in that colour; while a
// brush is carried it hides over the controls, so a press there reaches the control.
#include "makeover/LayerParts.h"
#include "makeover/MakeupControls.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/DebugLog.h"

namespace tav::game {

namespace {

bool pointerOn(const DisplayObject* object, Point p) {
    return object && object->hitTestPoint(p.x, p.y, true);
}

bool overlaps(const DisplayObject& brush, const DisplayObject* object) {
    return object && brush.hitTestObject(*object);
}

void chooseColour(GameRoot& root, const MakeupTool& tool, MouseEvent& e) {
    auto* item = e.currentTargetAs<DisplayObject>();
    const int colour = item ? numberAfter(item->name(), tool.itemPrefix) : 0;
    Stage* stage = root.stage();
    if (colour < FIRST_COLOUR || colour > tool.lastItem || !stage) return;
    root.clpSound("clk");

    DisplayObject* found = root.getChildByName(tool.brush());
    auto brush = found ? std::dynamic_pointer_cast<TaggedClip>(found->shared_from_this()) : nullptr;
    if (!brush) {
        trace("makeup: no brush \"" + tool.brush() + "\" to pick up (it must be a MakeupBrush clip)");
        return;
    }
    brush->startDrag(true);
    if (tool.brushShowsColour) brush->gotoAndStop(colour);
    root.dummc = brush;

    workingField(root, tool) = colour;
    brush->setVisible(!pointerOn(colourPanel(root), stage->pointer()));
    root.dummc->id = 1;
    root.*(tool.counter) = 0;
    showHint(root, true);
    unglowItems(root, tool);
    glow(root, item);
    hideOutlinesOfPaintedLayers(root);
    if (Clip* layer = toolLayer(root, tool)) {
        // Through the bare frame, so that the colour's entry runs even when the layer already shows it.
        layer->gotoAndStop(BARE_FRAME);
        layer->gotoAndStop(colour);
        showOutlinesForPainting(*layer, tool);
    }
    stage->addEventListener(MouseEvent::MOUSE_MOVE, Listener::of(&root, &GameRoot::mvnsdfunyt));
}

} // namespace

void GameRoot::eshadsfunyt(MouseEvent& e) {
    chooseColour(*this, makeupTool(1), e);
}
void GameRoot::elashsfunyt(MouseEvent& e) {
    chooseColour(*this, makeupTool(2), e);
}
void GameRoot::rougefunyt(MouseEvent& e) {
    chooseColour(*this, makeupTool(3), e);
}
void GameRoot::slipsfunyt(MouseEvent& e) {
    chooseColour(*this, makeupTool(4), e);
}
void GameRoot::elinfunyt(MouseEvent& e) {
    chooseColour(*this, makeupTool(5), e);
}
void GameRoot::ebrofunyt(MouseEvent& e) {
    chooseColour(*this, makeupTool(6), e);
}

// The brush hides over the panel's reset, the logo, the mute button, more games, finish, the thumbnails and
// the panel.
void GameRoot::mvnsdfunyt(MouseEvent&) {
    Stage* s = stage();
    if (!dummc || !s) return;
    const Point p = s->pointer();
    Clip* panel = colourPanel(*this);
    bool hidden = pointerOn(panel ? panel->getChildByName("rstbtn") : nullptr, p) ||
                  overlaps(*dummc, childClip("logo_mc")) || overlaps(*dummc, muteButton()) ||
                  pointerOn(childClip("morbtn"), p) || pointerOn(childClip("nxtfbtn"), p);
    for (const MakeupTool& tool : MAKEUP_TOOLS)
        hidden = hidden || pointerOn(childClip(tool.thumbnail()), p);
    hidden = hidden || pointerOn(panel, p);
    dummc->setVisible(!hidden);
}

} // namespace tav::game
