// The makeup screen: entering it, its wiring when the transition ends, choosing a tool with the thumbnails,
// the hover glows, and the colour panel's reset. Choosing a colour and painting are in MakeupColours.cpp
// and MakeupBrushes.cpp; the finish is in MakeupFinish.cpp.
#include "makeover/LayerParts.h"
#include "makeover/MakeupControls.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/DebugLog.h"

#include <string>
#include <vector>

namespace tav::game {

namespace {

constexpr std::uint32_t MAKEUP_GLOW_COLOUR = 0x9D1CFF;
constexpr int MAKEUP_GLOW_QUALITY = 6;
constexpr double MAKEUP_GLOW_STRENGTH = 7;
/// The panel's page that belongs to no tool, where it waits until the first tool is chosen (when the art
/// has one; otherwise it waits on page 1).
constexpr int NO_TOOL_PAGE = TOOLS + 1;

Clip* thumbnail(const GameRoot& root, const MakeupTool& tool) {
    return root.childClip(tool.thumbnail());
}

template <class Fn> void forEachThumbnail(const GameRoot& root, Fn fn) {
    for (const MakeupTool& tool : MAKEUP_TOOLS)
        if (Clip* t = thumbnail(root, tool)) fn(*t, tool);
}

// The screen works with whatever the art has; what it lacks is named once, at entry.
void reportMissingArt(const GameRoot& root, const Clip* face) {
    std::vector<std::string> controls{"ipn", "hnt", "nxtfbtn"};
    for (const MakeupTool& tool : MAKEUP_TOOLS) {
        controls.push_back(tool.thumbnail());
        controls.push_back(tool.brush());
    }
    for (const std::string& name : controls)
        if (!root.childClip(name))
            trace("makeup: the screen has no \"" + name + "\"; it plays on without it");
    if (!face) {
        trace("makeup: the screen has no face \"doll\"; nothing can be painted");
        return;
    }
    for (const FaceLayer& desc : FACE_LAYERS)
        if (!layerOf(*face, desc))
            trace("makeup: the face has no layer \"tat/" + std::string(desc.instance) +
                  "\"; it cannot be painted");
}

} // namespace

void GameRoot::enterMakeupScreen() {
    forEachThumbnail(*this, [](Clip& t, const MakeupTool&) {
        t.setScaleX(0);
        t.setScaleY(0);
    });
    stop();
    Clip* face = makeupFace(*this);
    if (face)
        for (const FaceLayer* desc : {&FACE_LAYERS[0], &FACE_LAYERS[2], &FACE_LAYERS[3]})
            if (Clip* layer = layerOf(*face, *desc)) setOutlinesVisible(*layer, *desc, false);
    reportMissingArt(*this, face);
    glow1.color = MAKEUP_GLOW_COLOUR;
    glow1.quality = MAKEUP_GLOW_QUALITY;
    glow1.strength = MAKEUP_GLOW_STRENGTH;
    if (dummc) dummc->id = 0;
    showHint(*this, false);
    forEachThumbnail(*this, [this](Clip& t, const MakeupTool&) {
        listen(&t, MouseEvent::MOUSE_OVER, *this, &GameRoot::faccovrfun);
        listen(&t, MouseEvent::MOUSE_OUT, *this, &GameRoot::faccoutfun);
    });
    dummyArray = MakeUpFrames{};
    g1 = false;
    for (const MakeupTool& tool : MAKEUP_TOOLS)
        this->*(tool.counter) = 0;
    // The brushes take presses without the hand cursor: a carried brush is itself the pointer.
    for (const MakeupTool& tool : MAKEUP_TOOLS)
        if (Clip* brush = childClip(tool.brush()))
            brush->addEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, tool.brushPress));

    // Nothing here says where the panel waits before the first tool is chosen: it waits hidden.
    if (Clip* panel = colourPanel(*this)) {
        panel->gotoAndStop(panel->totalFrames() >= NO_TOOL_PAGE ? NO_TOOL_PAGE : 1);
        panel->setVisible(false);
    }
}

void GameRoot::addmakeUpFun() {
    forEachThumbnail(*this, [this](Clip& t, const MakeupTool&) {
        listen(&t, MouseEvent::MOUSE_DOWN, *this, &GameRoot::faccdwnfun);
    });
    listen(childClip("nxtfbtn"), MouseEvent::MOUSE_DOWN, *this, &GameRoot::finishMakeUpFun);
    lisitmfun();
}

void GameRoot::lisitmfun() {
    forEachThumbnail(*this, [this](Clip& t, const MakeupTool&) {
        listen(&t, MouseEvent::MOUSE_DOWN, *this, &GameRoot::faccdwnfun);
    });
    Clip* panel = colourPanel(*this);
    if (!panel) return;
    if (const MakeupTool* tool = currentPageTool(*this)) {
        for (int colour = FIRST_COLOUR; colour <= tool->lastItem; ++colour) {
            DisplayObject* item = colourItem(*this, *tool, colour);
            listen(item, MouseEvent::MOUSE_DOWN, *this, tool->colourHandler);
            listen(item, MouseEvent::MOUSE_OVER, *this, &GameRoot::objovrffun);
            listen(item, MouseEvent::MOUSE_OUT, *this, &GameRoot::objoutffun);
        }
    }
    listen(panel->getChildByName("rstbtn"), MouseEvent::MOUSE_DOWN, *this, &GameRoot::rstbtnfuny);
}

void GameRoot::faccdwnfun(MouseEvent& e) {
    auto* pressed = e.currentTargetAs<Clip>();
    const int k = pressed ? numberAfter(pressed->name(), "facc") : 0;
    if (k < 1 || k > TOOLS) return;
    clpSound("clk");
    showHint(*this, false);

    Clip* panel = colourPanel(*this);
    setShown(panel, true);
    setShown(childClip("rstbtn"), false);
    if (panel) panel->gotoAndStop(k);
    forEachThumbnail(*this, [](Clip& t, const MakeupTool&) {
        t.gotoAndStop(1);
        unglow(&t);
    });
    pressed->gotoAndStop(2);
    glow(*this, pressed);
    hideOutlinesOfPaintedLayers(*this);
    if (dummc && dummc->id == 1) {
        dummc->id = 0;
        putAwayBrush(*this);
    }
    lisitmfun();
}

void GameRoot::faccovrfun(MouseEvent& e) {
    glow(*this, e.currentTargetAs<DisplayObject>());
}

void GameRoot::faccoutfun(MouseEvent&) {
    forEachThumbnail(*this, [](Clip& t, const MakeupTool&) { unglow(&t); });
    Clip* panel = colourPanel(*this);
    if (panel && panel->x() > 0) glow(*this, childClip("facc" + std::to_string(panel->currentFrame())));
}

void GameRoot::objovrffun(MouseEvent& e) {
    glow(*this, e.currentTargetAs<DisplayObject>());
}

void GameRoot::objoutffun(MouseEvent& e) {
    unglow(e.currentTargetAs<DisplayObject>());
    const MakeupTool* tool = currentPageTool(*this);
    if (!tool) return;
    unglowItems(*this, *tool);
    if (const int chosen = workingField(*this, *tool); chosen > BARE_FRAME)
        glow(*this, colourItem(*this, *tool, chosen));
}

void GameRoot::rstbtnfuny(MouseEvent&) {
    showHint(*this, false);
    const MakeupTool* tool = currentPageTool(*this);
    if (!tool) return;
    clpSound("clk");
    if (Clip* layer = toolLayer(*this, *tool)) layer->gotoAndStop(BARE_FRAME);
    workingField(*this, *tool) = BARE_FRAME;
    if (dummc) dummc->id = 0;
    putAwayBrush(*this);
    unglowItems(*this, *tool);
}

} // namespace tav::game
