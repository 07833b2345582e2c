/*
 * Builds a miniature clip library in code, starts a headless game root on it, and lets a test
 * drive that root by script text or frame by frame. The constructor's order matters: the services
 * are installed first, then the library is filled, then the root is created from it, and last
 * comes the runner that steps the root. Scripts and frame-wise waiting share that one runner and
 * clock, so each call carries on where the previous one stopped. Tests read results through object
 * paths, the recorded log lines and the sound records.
 */
#pragma once
// The game on a small clip library built in code, for the wardrobe's own tests: a root of eight labelled
// frames with the transition panel, and on frames 6 and 7 the small doll (one placement, so one object);
// frame 6 adds the background `bg` with its seven-frame item panel, the buttons `next1`, `next2`, `done`,
// the sparkle holder `cont` and the library's `Glitr`. Items are 80-pixel squares in rows of four.
#include "app/GameFactory.h"
#include "app/HeadlessServices.h"
#include "app/ObjectPath.h"
#include "app/ScriptRunner.h"
#include "dressup/SmallDoll.h"
#include "dressup/WardrobePanel.h"
#include "platform/Runtime.h"
#include "platform/media/SilentSoundSystem.h"
#include "platform/time/Clock.h"
#include "shell/GameRoot.h"
#include "shell/Title2Animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace tav::test {

class SmallWardrobe {
  public:
    static constexpr double ITEM_SCALE = 8; ///< the squares are 10 pixels: items of 80
    // These are frame numbers of the root symbol. The placements in build() and the arrival check
    // in enterWardrobe() both use them, so the labels, the placements and the checks must move
    // together.
    static constexpr int WARDROBE = 6, CAMERA = 7;

    /// `leaveOut` names what the art lacks: children of the root's frames and library symbols ("Glitr").
    explicit SmallWardrobe(std::vector<std::string> leaveOut = {})
        : _clock(30), _runtime(_clock, RuntimeConfig{800, 600, 30}), _leaveOut(std::move(leaveOut)) {
        app::HeadlessOptions options;
        app::installHeadlessServices(_runtime, options);
        // The doll's symbols go in before build(), which looks up "Doll" in the library to place
        // it on the root.
        addSmallDoll(*_library);
        build();
        std::string error;
        _root = app::createGameRoot(*_library, _runtime.stage(), error);
        // The cast gives null both when no root was made and when the root is of another class.
        // Throwing here is what lets root() dereference its own cast without a check.
        if (!dynamic_cast<game::GameRoot*>(_root.get())) throw std::runtime_error("no root: " + error);
        _runner = std::make_unique<app::ScriptRunner>(_runtime, _clock, _root, _log, "wardrobe", _messages);
    }

    game::GameRoot& root() { return *dynamic_cast<game::GameRoot*>(_root.get()); }
    ClipLibrary& library() { return *_library; }

    /// From the level select to the wardrobe; with `Live`, past its transition too.
    enum class Until { Entered, Live };
    // The level is set before the jump to the level select because Levelupfun() is then expected
    // to land on frame 6. A failed assertion leaves only this function, and the calling test runs
    // on.
    void enterWardrobe(Until until = Until::Live) {
        root().level = 2;
        root().gotoAndStop("levelselect");
        root().Levelupfun();
        ASSERT_EQ(root().currentFrame(), WARDROBE);
        if (until == Until::Live) {
            ASSERT_TRUE(runUntil([&] { return logged("tweedsfun"); }, 30));
        }
    }

    // A script that does not parse ends the call before anything is run. A script that runs but
    // does not pass is reported with the runner's own messages.
    void play(std::string_view script) {
        app::ParsedScript parsed = app::parseInputScript(script);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        // Emptied before each run, so a failure prints the messages of this script and not those
        // of earlier ones.
        _messages.str("");
        EXPECT_EQ(_runner->run(parsed.commands), app::ScriptExit::PASSED) << _messages.str();
    }
    // The condition is tested before each step and once more at the end. With `frames` at 30 at
    // most 30 steps are made, and a condition that already holds costs none.
    bool runUntil(const std::function<bool()>& done, int frames) {
        for (int n = 0; n < frames && !done(); ++n)
            _runner->step();
        return done();
    }
    DisplayObject* find(std::string_view path) { return app::resolvePath(*_root, path).object; }
    Clip* clip(std::string_view path) {
        DisplayObject* o = find(path);
        return o ? o->asClip() : nullptr;
    }
    // Frames count from 1, so 0 can stand for "no clip at this path" without being mistaken for a
    // real frame.
    int frameOf(std::string_view path) {
        Clip* c = clip(path);
        return c ? c->currentFrame() : 0;
    }
    // Looks for a whole line, not a part of one, among everything recorded since construction.
    bool logged(std::string_view line) const {
        return std::find(_log.lines().begin(), _log.lines().end(), line) != _log.lines().end();
    }
    const std::vector<std::string>& lines() const { return _log.lines(); }
    std::size_t clicks() {
        std::size_t n = 0;
        // The comparison adds 1 or 0 per record. The cast is to a reference, so it throws if the
        // sound service is not the silent one.
        for (const SoundRecord& r : dynamic_cast<SilentSoundSystem&>(*_runtime.services().sound).records())
            n += r.kind == SoundRecord::Kind::Play && r.name == "clk";
        return n;
    }

  private:
    bool leftOut(std::string_view name) const {
        return std::find(_leaveOut.begin(), _leaveOut.end(), name) != _leaveOut.end();
    }
    static ElementTransform at(double x, double y, double scale = 1) { return {x, y, scale, scale}; }

    void build() {
        ClipLibrary& lib = *_library;
        SymbolBuilder square("Square", 1);
        square.square(1, "", 1, 1, at(0, 0, ITEM_SCALE));
        const Symbol* squareSym = add(lib, square);
        SymbolBuilder empty("Empty", 1);
        const Symbol* emptySym = add(lib, empty);

        if (!leftOut("Glitr")) {
            SymbolBuilder sparkle("Glitr", 4);
            sparkle.square(1, "", 1, 3);
            // Built by hand and not through add(), because the stop frame has to be set on the
            // symbol before the library takes it. The square lies on frames 1 to 3, so the clip
            // ends on an empty frame 4 and stays there.
            auto sparkleSym = sparkle.build();
            sparkleSym->stopFrames = {4};
            lib.addSymbol(std::move(sparkleSym));
        }

        SymbolBuilder panel("Panel", game::PASSING_FRAME);
        int id = 1;
        for (const game::PanelPage& page : game::PANEL)
            for (int n = page.first; n <= page.last; ++n) {
                // Counts from 0 on each page, so every page fills its grid from the top left. The
                // sixth item has k = 5, column 1 and row 1, and stands at (90, 90). Steps of 90
                // leave 10 pixels between squares of 80.
                const int k = n - page.first;
                panel.clip(id++, squareSym, page.item(n), page.frame, page.frame,
                           at(k % 4 * 90.0, k / 4 * 90.0), k);
            }
        auto panelSym = panel.build();
        // With a stop on every frame the panel stays on the page it is sent to and never plays on
        // to the next one by itself.
        for (int f = 1; f <= game::PASSING_FRAME; ++f)
            panelSym->stopFrames.push_back(f);
        lib.addSymbol(std::move(panelSym));

        SymbolBuilder bg("Background", 1);
        bg.clip(1, lib.find("Panel"), "panel", 1, 1, at(20, 100));
        const Symbol* bgSym = add(lib, bg);

        SymbolBuilder txt("Transition", game::Title2Animation::LAST_FRAME);
        txt.className("Title2Animation");
        const Symbol* txtSym = add(lib, txt);
        SymbolBuilder panelOfTransition("TransitionPanel", 1);
        panelOfTransition.clip(1, txtSym, "txt", 1, 1);
        const Symbol* transitionSym = add(lib, panelOfTransition);

        SymbolBuilder rootSym("GameRoot", 8);
        rootSym.className("GameRoot");
        const char* labels[] = {"startpage", "storyline", "levelselect", "gamepage1",
                                "gamepage2", "gamepage3", "showpage"};
        // Frame 1 has no label, hence the shift by 2: frame 6 takes labels[4], "gamepage2", and
        // frame 7 takes "gamepage3".
        for (int f = 2; f <= 8; ++f)
            rootSym.label(labels[f - 2], f);
        struct Placed {
            const char* name;
            const Symbol* symbol;
            int first, last;
            ElementTransform where;
        };
        const Placed placed[] = {
            {"bg", bgSym, WARDROBE, WARDROBE, {}},
            {"doll", lib.find("Doll"), WARDROBE, CAMERA, at(560, 100)},
            {"next1", squareSym, WARDROBE, WARDROBE, at(400, 500)},
            {"next2", squareSym, WARDROBE, WARDROBE, at(500, 500)},
            {"done", squareSym, WARDROBE, WARDROBE, at(690, 500)},
            {"cont", emptySym, WARDROBE, WARDROBE, {}},
            {"leveluppans", transitionSym, 2, 8, at(0, -10)},
        };
        // The depth rises for left-out rows too, so removing one piece of art does not change the
        // depth of the others. The transition panel, last in the table, lies on top.
        int depth = 1;
        for (const Placed& p : placed) {
            if (!leftOut(p.name)) rootSym.clip(depth, p.symbol, p.name, p.first, p.last, p.where, depth);
            ++depth;
        }
        add(lib, rootSym);
    }

    // Members are initialised in the order declared here. The clock must stand before the runtime
    // that is constructed with it, and the library has to exist before the constructor's body
    // fills it.
    VirtualClock _clock;
    Runtime _runtime;
    std::vector<std::string> _leaveOut;
    app::LogRecorder _log;
    std::ostringstream _messages;
    std::shared_ptr<ClipLibrary> _library = ClipLibrary::make();
    std::shared_ptr<DisplayObject> _root;
    std::unique_ptr<app::ScriptRunner> _runner;
};

} // namespace tav::test
