// The game on the makeup screen with the moves of a player's brush, shared by the native benchmarks and
// the browser's (bench/web/).
#pragma once

#include "BenchGame.h"
#include "app/ObjectPath.h"
#include "makeover/MakeupTools.h"
#include "platform/display/Stage.h"
#include "shell/GameRoot.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tav::bench {

struct MakeupGame : Game {
    MakeupGame() { enterMakeup(*this); }
    DisplayObject& find(const std::string& path) {
        DisplayObject* o = app::resolvePath(root(), path).object;
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    void input(InputEvent::Kind kind, Point p) {
        runtime.queueInput({kind, p, 0});
        runtime.deliverInput();
    }
    void tap(const std::string& path) {
        std::optional<Point> p = app::findTapPoint(runtime.stage(), find(path));
        if (!p) throw std::runtime_error("cannot tap " + path);
        input(InputEvent::Kind::PointerMove, *p);
        input(InputEvent::Kind::PointerDown, *p);
        input(InputEvent::Kind::PointerUp, *p);
    }
    /// Points on every hit piece of tool k's layer, in piece order.
    std::vector<Point> strokeOver(int k) {
        const std::string hits = "doll/tat/" + std::string(game::makeupTool(k).layer.instance) + "/htarea";
        std::vector<Point> points;
        auto* group = find(hits).asContainer();
        for (int i = 0; i < group->numChildren(); ++i)
            if (std::optional<Point> p = app::findShapePoint(*group->getChildAt(i))) points.push_back(*p);
        return points;
    }
    /// Picks tool k's colour n and presses the brush on the face at `p`.
    void startPainting(int k, int n, Point p) {
        tap("facc" + std::to_string(k));
        tap("ipn/" + game::makeupTool(k).item(n));
        input(InputEvent::Kind::PointerMove, p);
        input(InputEvent::Kind::PointerDown, p);
        if (!root().g1) throw std::runtime_error("the press did not reach the brush");
        frame();
    }
};

/// The lipstick's stroke over the lips, the painting the benchmarks time: one pointer move a frame.
inline constexpr int PAINTING_TOOL = 4;
inline constexpr int PAINTING_COLOUR = 3;

} // namespace tav::bench
