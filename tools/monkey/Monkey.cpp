/*
 * Plays random input into a runtime, with each choice drawn from one seeded generator, so the
 * order of draws is part of what a seed reproduces. Each step picks an action by weighted roll,
 * delivers its input at once through the runtime, runs a closing frame and tallies the root clip's
 * label. The last pointer position is kept between calls, so strokes and releases continue from
 * where the pointer was.
 */
#include "Monkey.h"

#include "app/ObjectPath.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/events/KeyEvent.h"
#include "platform/events/MouseEvent.h"

#include <vector>

namespace tav::monkey {

namespace {

bool takesPointer(const DisplayObject& o) {
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
        if (o.hasEventListener(type)) return true;
    return false;
}

// Shown objects that listen for presses or clicks, in tree order.
void collectControls(DisplayObject& o, std::vector<DisplayObject*>& out) {
    // A hidden object ends the walk here, so its children are skipped as well.
    if (!o.visible()) return;
    if (takesPointer(o) && app::isShown(o)) out.push_back(&o);
    if (Container* c = o.asContainer())
        for (const auto& child : c->children())
            collectControls(*child, out);
}

} // namespace

Monkey::Monkey(Runtime& runtime, VirtualClock& clock, DisplayObject& root, std::uint64_t seed)
    : _runtime(runtime), _clock(clock), _root(root), _random(seed) {}

int Monkey::below(int n) {
    // Gives 0 to n - 1; n must be positive, since zero would divide by zero.
    return static_cast<int>(_random() % static_cast<std::uint64_t>(n));
}

double Monkey::randomX() {
    // Reaches 20 units past each side, so some input lands off the stage.
    return std::uniform_real_distribution<double>(-20, _runtime.stage().stageWidth() + 20)(_random);
}

double Monkey::randomY() {
    return std::uniform_real_distribution<double>(-20, _runtime.stage().stageHeight() + 20)(_random);
}

void Monkey::send(int kind, double x, double y) {
    _x = x;
    _y = y;
    _runtime.queueInput({static_cast<InputEvent::Kind>(kind), {x, y}});
    _runtime.deliverInput();
}

void Monkey::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first so that the tick sees the new time.
        _clock.advanceFrame();
        _runtime.tick();
    }
}

void Monkey::tapControl(bool drag) {
    std::vector<DisplayObject*> controls;
    collectControls(_runtime.stage(), controls);
    std::optional<Point> at;
    if (!controls.empty())
        at = app::findTapPoint(_runtime.stage(),
                               *controls[static_cast<std::size_t>(below(static_cast<int>(controls.size())))]);
    // Used when no control is listening or the chosen one yields no tap point.
    if (!at) at = Point{randomX(), randomY()};
    send(static_cast<int>(InputEvent::Kind::PointerDown), at->x, at->y);
    if (drag) {
        // A stroke: a few moves to random points nearby, one frame each, as a finger would paint.
        int moves = 1 + below(12);
        for (int i = 0; i < moves; ++i) {
            // below(81) - 40 spans -40 to 40, measured from the previous point, so a stroke can
            // wander away from its control.
            send(static_cast<int>(InputEvent::Kind::PointerMove), _x + below(81) - 40, _y + below(81) - 40);
            frames(1);
        }
    }
    send(static_cast<int>(InputEvent::Kind::PointerUp), _x, _y);
}

void Monkey::randomPointer() {
    using K = InputEvent::Kind;
    // Presses and releases are drawn independently, so the game can get two presses in a row or a
    // release without a press.
    switch (below(3)) {
    case 0:
        send(static_cast<int>(K::PointerMove), randomX(), randomY());
        break;
    case 1:
        send(static_cast<int>(K::PointerDown), randomX(), randomY());
        break;
    default:
        send(static_cast<int>(K::PointerUp), randomX(), randomY());
        break;
    }
}

void Monkey::step() {
    ++_events;
    // Out of 100 rolls: 30 taps, 10 drags, 40 loose pointer events, 18 waits and 2 key presses.
    int roll = below(100);
    if (roll < 30) {
        tapControl(false);
    } else if (roll < 40) {
        tapControl(true);
    } else if (roll < 80) {
        randomPointer();
    } else if (roll < 98) {
        // Rolls 80 to 94 wait 0 to 9 frames, and 95 to 97 wait 0 to 89.
        frames(below(roll < 95 ? 10 : 90)); // mostly short waits, now and then a few seconds
    } else {
        int key = below(2) == 0 ? Keys::MENU : Keys::HOME;
        _runtime.queueInput({InputEvent::Kind::KeyDown, {}, key});
        _runtime.queueInput({InputEvent::Kind::KeyUp, {}, key});
        _runtime.deliverInput();
    }
    frames(1);
    if (Clip* clip = _root.asClip()) ++_screens[clip->currentLabel()];
}

} // namespace tav::monkey
