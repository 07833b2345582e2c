#pragma once
// The game root on a small clip library built in code: only the camera screen and the show page, with
// every part a flat square of its own colour, so that tests can tell the parts apart in a picture. The
// real art's scenarios are in PhotoScenario_test.cpp.
#include "app/GameFactory.h"
#include "app/HeadlessServices.h"
#include "app/ObjectPath.h"
#include "app/ScriptRunner.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/io/SaveDialog.h"
#include "platform/media/SilentSoundSystem.h"
#include "platform/time/Clock.h"
#include "shell/GameClasses.h"
#include "shell/GameRoot.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tav::test {

/// Where a part of the small library stands on the stage, and its colour.
struct PartPlace {
    double x, y, size;
    std::uint32_t rgb;
    Point centre() const { return {x + size / 2, y + size / 2}; }
};

class SmallPhotoGame {
  public:
    /// The root's parts on frames 7 and 8, by instance name. `doll` is the show page's display doll.
    static inline const std::map<std::string, PartPlace> CAMERA_PARTS{
        {"tick1", {100, 20, 40, 0x10a0a0}},          {"tick2", {150, 20, 40, 0x10a0a0}},
        {"tick3", {200, 20, 40, 0x10a0a0}},          {"tick4", {250, 20, 40, 0x10a0a0}},
        {"tick5", {300, 20, 40, 0x10a0a0}},          {"kht", {360, 80, 80, 0xa0a010}},
        {"camindication", {360, 480, 80, 0xa010a0}}, {"next2", {660, 500, 100, 0x2040c0}}};
    static inline const std::map<std::string, PartPlace> SHOW_CONTROLS{
        {"replay", {60, 500, 90, 0xc02020}},  {"saveBtn", {650, 500, 90, 0x20c020}},
        {"more_btn", {20, 20, 70, 0x2020c0}}, {"facbtn", {620, 20, 70, 0xc0c020}},
        {"t1", {40, 150, 80, 0xc020c0}},      {"t2", {680, 150, 80, 0x20c0c0}},
        {"t3", {40, 300, 80, 0x804000}},      {"t4", {680, 300, 80, 0x008040}}};
    static inline const PartPlace MUTE{720, 20, 64, 0x404040};
    /// The display doll stands at (400, 100); its arrows and parts in stage coordinates.
    static inline const PartPlace PREVIOUS{200, 400, 80, 0xff8000};
    static inline const PartPlace NEXT{520, 400, 80, 0x0080ff};
    /// The dress layer shows dress n as a square of dressColour(n) here.
    static inline const PartPlace DRESS{340, 200, 120, 0};
    static std::uint32_t dressColour(int frame) {
        return 0x101010u * static_cast<std::uint32_t>(frame) + 0x800000u;
    }
    /// The viewfinder: a 120 square centred on its reference point, placed at (400, 300).
    static constexpr double VIEWFINDER_HALF = 60;

    SmallPhotoGame() : _clock(30), _runtime(_clock, RuntimeConfig{800, 600, 30}) {
        app::HeadlessOptions options;
        app::installHeadlessServices(_runtime, options);
        buildLibrary();
        std::string error;
        _rootPtr = app::createGameRoot(*_library, _runtime.stage(), error);
        _root = dynamic_cast<game::GameRoot*>(_rootPtr.get());
        if (!_root) throw std::runtime_error("no game root: " + error);
    }

    game::GameRoot& root() { return *_root; }
    Runtime& runtime() { return _runtime; }
    SilentSoundSystem& sound() { return dynamic_cast<SilentSoundSystem&>(*_runtime.services().sound); }
    RecordingSaveDialog& saves() { return dynamic_cast<RecordingSaveDialog&>(*_runtime.services().saves); }
    const std::vector<std::string>& log() const { return _log.lines(); }

    DisplayObject* find(std::string_view path) { return app::resolvePath(*_root, path).object; }
    DisplayObject& at(std::string_view path) {
        DisplayObject* object = find(path);
        if (!object) throw std::runtime_error("no object " + std::string(path));
        return *object;
    }
    Clip& clip(std::string_view path) {
        Clip* c = at(path).asClip();
        if (!c) throw std::runtime_error("not a clip: " + std::string(path));
        return *c;
    }

    void frames(int n) {
        for (int k = 0; k < n; ++k) {
            _clock.advanceFrame();
            _runtime.tick();
        }
    }
    void move(Point p) { input(InputEvent::Kind::PointerMove, p); }
    /// Pointer down and up at `p`: a press, and a click when both reach the same object.
    void press(Point p) {
        move(p);
        input(InputEvent::Kind::PointerDown, p);
        input(InputEvent::Kind::PointerUp, p);
    }
    std::size_t plays(std::string_view name) {
        std::size_t n = 0;
        for (const SoundRecord& r : sound().records())
            n += r.kind == SoundRecord::Kind::Play && r.name == name;
        return n;
    }

    /// The camera screen for doll `doll`, live as at the end of its transition.
    void enterCamera(int doll) {
        _root->innerLevel = doll;
        _root->gotoAndStop("gamepage3");
        _root->addlistFun();
    }
    /// The show page, live, with the records as they stand.
    void enterShowPage() {
        _root->innerLevel = 6;
        _root->gotoAndStop("showpage");
        _root->addlistFun();
    }

  private:
    void input(InputEvent::Kind kind, Point p) {
        _runtime.queueInput({kind, p, 0});
        _runtime.deliverInput();
    }

    static std::shared_ptr<const ShapeContent> square(double size, std::uint32_t rgb, double at = 0) {
        auto content = std::make_shared<ShapeContent>();
        content->graphics.push_back(
            ShapeGraphic{VectorPath::rect(at, at, size, size), Color{rgb, 1}, FillRule::NonZero, {}});
        content->computeBounds();
        return content;
    }
    static FrameElement shapeElement(int placementId, std::shared_ptr<const ShapeContent> art,
                                     ElementTransform t = {}) {
        FrameElement e;
        e.placementId = placementId;
        e.kind = ElementKind::Shape;
        e.shape = std::move(art);
        e.transform = t;
        return e;
    }
    /// A one-frame symbol drawing one square of `size` (centred on its origin when asked).
    const Symbol* squareSymbol(const std::string& name, double size, std::uint32_t rgb,
                               bool centred = false) {
        auto s = std::make_unique<Symbol>();
        s->name = name;
        s->frames.resize(1);
        s->frames[0].push_back(shapeElement(1, square(size, rgb, centred ? -size / 2 : 0)));
        _library->addSymbol(std::move(s));
        return _library->find(name);
    }
    /// A layer clip that stands on every frame; frame n draws `art(n)` (or nothing where art gives null).
    const Symbol* layerSymbol(const std::string& name, int frames,
                              const std::function<std::shared_ptr<const ShapeContent>(int)>& art) {
        auto s = std::make_unique<Symbol>();
        s->name = name;
        s->totalFrames = frames;
        s->frames.resize(static_cast<std::size_t>(frames));
        for (int f = 1; f <= frames; ++f) {
            s->stopFrames.push_back(f);
            if (auto content = art(f))
                s->frames[static_cast<std::size_t>(f - 1)].push_back(shapeElement(f, content));
        }
        _library->addSymbol(std::move(s));
        return _library->find(name);
    }

    void buildLibrary() {
        ClipLibrary& L = *_library;
        // The face: `tat` with a lips layer of three mask pieces, as the makeup layer tests build it.
        SymbolBuilder pieces("Pieces", 1);
        pieces.square(1, "", 1, 1, {0, 0}).square(2, "", 1, 1, {8, 0}).square(3, "", 1, 1, {30, 0});
        const Symbol* piecesSym = add(L, pieces);
        const Symbol* outlineSym = squareSymbol("Outline", 10, 0x000000);
        SymbolBuilder lips("mlips", 7);
        lips.className("mlips")
            .square(1, "lp", 2, 7, {0, 0, 4, 1})
            .clip(2, piecesSym, "lpmsk", 1, 7, {}, 1)
            .clip(3, piecesSym, "htarea", 1, 7, {}, 2)
            .clip(4, outlineSym, "ou", 1, 7, {0, 20}, 3);
        const Symbol* lipsSym = add(L, lips);
        SymbolBuilder tat("Tat", 1);
        tat.clip(1, lipsSym, "lips", 1, 1);
        const Symbol* tatSym = add(L, tat);
        SymbolBuilder face("Face", 1);
        face.clip(1, tatSym, "tat", 1, 1);
        const Symbol* faceSym = add(L, face);

        // The dressed doll: every outfit layer, the dress drawn in its frame's colour.
        const Symbol* dressSym =
            layerSymbol("DressLayer", 12, [](int f) { return square(DRESS.size, dressColour(f)); });
        const Symbol* plainSym = layerSymbol("PlainLayer", 12, [](int) { return nullptr; });
        const Symbol* accSym = layerSymbol("AccessoryLayer", 23, [](int) { return nullptr; });
        SymbolBuilder doll("Doll", 1);
        const std::pair<const char*, const Symbol*> layers[] = {
            {"bhair", plainSym}, {"dress1", plainSym}, {"dress", dressSym},
            {"doll", faceSym},   {"hair", plainSym},   {"acc", accSym},
            {"acc1", accSym},    {"acc2", accSym},     {"acc3", accSym}};
        int depthInDoll = 0;
        for (const auto& [name, symbol] : layers) {
            ++depthInDoll;
            doll.clip(depthInDoll, symbol, name, 1, 1, {}, depthInDoll);
        }
        const Symbol* dollSym = add(L, doll);

        // The display doll at (400, 100): the dressed doll with its dress at DRESS, and the two arrows.
        SymbolBuilder show("ShowDoll", 1);
        show.clip(1, squareSymbol("Previous", PREVIOUS.size, PREVIOUS.rgb), "next1", 1, 1,
                  {PREVIOUS.x - 400, PREVIOUS.y - 100});
        show.clip(2, squareSymbol("Next", NEXT.size, NEXT.rgb), "next2", 1, 1, {NEXT.x - 400, NEXT.y - 100},
                  1);
        show.clip(3, dollSym, "doll", 1, 1, {DRESS.x - 400, DRESS.y - 100}, 2);
        const Symbol* showSym = add(L, show);

        auto flash = std::make_unique<Symbol>();
        flash->name = "Flash";
        flash->className = "FlashLight";
        flash->totalFrames = 20;
        flash->frames.resize(20);
        // White over the stage, fading out; faded out, it still covers the stage on the frame it stops on.
        for (int f = 2; f <= 20; ++f)
            flash->frames[static_cast<std::size_t>(f - 1)].push_back(
                shapeElement(1, square(800, 0xffffff), {0, 0, 1, 1, 0, (20.0 - f) / 18}));
        L.addSymbol(std::move(flash));

        SymbolBuilder root(game::ROOT_SYMBOL, 8);
        root.className("GameRoot");
        const char* labels[] = {"startpage", "storyline", "levelselect", "gamepage1",
                                "gamepage2", "gamepage3", "showpage"};
        for (int f = 2; f <= 8; ++f)
            root.label(labels[f - 2], f);
        int placement = 0, depth = 0;
        auto part = [&](const std::string& name, const PartPlace& p, int first, int last) {
            root.clip(++placement, squareSymbol("Part_" + name, p.size, p.rgb), name, first, last, {p.x, p.y},
                      ++depth);
        };
        for (const auto& [name, p] : CAMERA_PARTS)
            if (name != "next2") part(name, p, 7, 7);
        root.clip(++placement, squareSymbol("Viewfinder", 2 * VIEWFINDER_HALF, 0x303030, true), "camdrg", 7,
                  7, {400, 300}, ++depth);
        part("next2", CAMERA_PARTS.at("next2"), 7, 7);
        root.clip(++placement, L.find("Flash"), "cflash", 7, 7, {}, ++depth);
        root.clip(++placement, showSym, "doll", 8, 8, {400, 100}, ++depth);
        for (const auto& [name, p] : SHOW_CONTROLS)
            part(name, p, 8, 8);
        part("mute_btn", MUTE, 2, 8);
        std::unique_ptr<Symbol> rootSymbol = root.build();
        for (FrameElement& e : rootSymbol->frames[6])
            if (e.name == "next2") e.visible = false; // placed hidden, as the layout places it
        L.addSymbol(std::move(rootSymbol));
    }

    VirtualClock _clock;
    Runtime _runtime;
    app::LogRecorder _log;
    std::shared_ptr<ClipLibrary> _library = ClipLibrary::make();
    std::shared_ptr<DisplayObject> _rootPtr;
    game::GameRoot* _root = nullptr;
};

} // namespace tav::test
