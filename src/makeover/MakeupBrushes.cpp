// Painting with the carried brush: pressing it starts a stroke (and, over another colour of the page,
// switches to that colour), every pointer move reveals what lies under the pointer, and releasing the
// pointer anywhere ends the stroke. The brush stays carried between strokes.
#include "makeover/LayerParts.h"
#include "makeover/MakeupControls.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace tav::game {

namespace {

// Starts a stroke. The listeners go on the stage rather than the brush, and the release handler
// takes off the same pairs of root and function. Progress survives a new press unless the colour
// changes, so a layer can be painted in several strokes.
void pressBrush(GameRoot& root, const MakeupTool& tool) {
    Stage* stage = root.stage();
    if (!stage) return;
    root.g1 = true;
    stage->addEventListener(MouseEvent::MOUSE_UP, Listener::of(&root, &GameRoot::fjhdehfdhfhdjdd));
    stage->addEventListener(MouseEvent::MOUSE_MOVE, Listener::of(&root, tool.paint));

    const Point p = stage->pointer();
    // A reference into the root's working record: assigning it below changes both the comparison
    // in later passes and the item that glows at the end.
    int& field = workingField(root, tool);
    for (int colour = FIRST_COLOUR; colour <= tool.lastItem; ++colour) {
        DisplayObject* item = colourItem(root, tool, colour);
        unglow(item);
        // Skipping the current colour keeps a press over its own item from wiping the painting
        // done so far.
        if (!item || colour == field || !item->hitTestPoint(p.x, p.y, true)) continue;
        // Another colour under the brush: the layer restarts in it; the brush keeps its picture.
        root.clpSound("clk");
        field = colour;
        glow(root, item);
        // The layer starts over in the new colour, and paint compares this count for equality, so
        // a leftover total could miss the finish.
        root.*(tool.counter) = 0;
        showHint(root, true);
        if (Clip* layer = toolLayer(root, tool)) {
            layer->gotoAndStop(colour);
            showOutlinesForPainting(*layer, tool);
        }
    }
    // The loop took the glow off the current colour's item as well, so it is put back here.
    glow(root, colourItem(root, tool, field));
}

// Handles one pointer move of a stroke: adds what was newly uncovered to the tool's count and,
// once the layer is complete, clears the painting aids.
void paint(GameRoot& root, const MakeupTool& tool) {
    Stage* stage = root.stage();
    Clip* layer = toolLayer(root, tool);
    if (!stage || !layer) return;
    // The count lives on the root, so it carries over from one move and one stroke to the next.
    int& counter = root.*(tool.counter);
    if (tool.layer.kind == LayerKind::Rouge) {
        counter += rubCheeksAt(*layer, tool.layer, stage->pointer());
        // The first full cheek brings the count to 1 and returns here; the second makes it 2 and
        // lets the outlines be hidden.
        if (counter != static_cast<int>(CHEEKS.size())) return;
        setOutlinesVisible(*layer, tool.layer, false);
    } else {
        counter += revealPiecesAt(*layer, stage->pointer());
        // With 12 hit pieces, a move that raises the count from 10 to 12 finishes the layer.
        // Further moves reveal nothing and only repeat the hiding.
        if (counter != hitPieceCount(*layer)) return;
        setOutlinesVisible(*layer, tool.layer, false);
        setGuideVisible(*layer, tool.layer, false);
    }
    showHint(root, false);
}

} // namespace

// A listener receives only the event, so each tool has its own press handler to supply its number.
void GameRoot::brush1dwnfun(MouseEvent&) {
    pressBrush(*this, makeupTool(1));
}
void GameRoot::brush2dwnfun(MouseEvent&) {
    pressBrush(*this, makeupTool(2));
}
void GameRoot::brush3dwnfun(MouseEvent&) {
    pressBrush(*this, makeupTool(3));
}
void GameRoot::brush4dwnfun(MouseEvent&) {
    pressBrush(*this, makeupTool(4));
}
void GameRoot::brush5dwnfun(MouseEvent&) {
    pressBrush(*this, makeupTool(5));
}
void GameRoot::brush6dwnfun(MouseEvent&) {
    pressBrush(*this, makeupTool(6));
}

// The move handlers follow the same scheme, one per tool number, all ending in paint.
void GameRoot::hfjklfjfjjfkjfkofkflk(MouseEvent&) {
    paint(*this, makeupTool(1));
}
void GameRoot::ghhfhfhfgfgfgfgfgfg(MouseEvent&) {
    paint(*this, makeupTool(2));
}
void GameRoot::dgfgrgfgfgfgfgfgfgf(MouseEvent&) {
    paint(*this, makeupTool(3));
}
void GameRoot::kjshdjhsjdhskjrgr(MouseEvent&) {
    paint(*this, makeupTool(4));
}
void GameRoot::djfdhkjhfdjdjjdkkdkdld(MouseEvent&) {
    paint(*this, makeupTool(5));
}
void GameRoot::ffjftujvkfvffjfjj(MouseEvent&) {
    paint(*this, makeupTool(6));
}

// Ends a stroke. It isn't told which tool was pressed, so it removes every tool's paint listener
// and then itself. The listener that hides the carried brush over controls stays on.
void GameRoot::fjhdehfdhfhdjdd(MouseEvent&) {
    g1 = false;
    Stage* s = stage();
    if (!s) return;
    for (const MakeupTool& tool : MAKEUP_TOOLS)
        s->removeEventListener(MouseEvent::MOUSE_MOVE, Listener::of(this, tool.paint));
    s->removeEventListener(MouseEvent::MOUSE_UP, Listener::of(this, &GameRoot::fjhdehfdhfhdjdd));
}

} // namespace tav::game
