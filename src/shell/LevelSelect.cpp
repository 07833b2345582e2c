// The level select: of its two buttons, the one whose number equals `level` unlocks with an animation and
// a sound and becomes the only way on; the other stays closed and dead for the whole visit.
#include "platform/display/Clip.h"
#include "platform/events/MouseEvent.h"
#include "shell/GameRoot.h"

#include <charconv>

namespace tav::game {

namespace {

constexpr std::string_view BUTTON_PREFIX = "lbtn";

Clip* levelButton(const GameRoot& root, int number) {
    auto* panel = root.getChildAs<Container>("lpanel");
    return panel ? panel->getChildAs<Clip>(std::string(BUTTON_PREFIX) + std::to_string(number)) : nullptr;
}

Clip* partOf(const Container* button, std::string_view part) {
    return button ? button->getChildAs<Clip>(part) : nullptr;
}

/// A level button's number: the text after its first four characters ("lbtn1" gives 1); 0 when that is
/// not a number.
std::int32_t buttonNumber(std::string_view name) {
    if (name.size() <= BUTTON_PREFIX.size()) return 0;
    std::string_view digits = name.substr(BUTTON_PREFIX.size());
    std::int32_t n = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return error == std::errc{} && end == digits.data() + digits.size() ? n : 0;
}

void setLive(Container& button, bool live) {
    button.setMouseEnabled(live);
    button.setMouseChildren(live);
}

int openButtonNumber(double level) {
    return static_cast<int>(level);
}

} // namespace

void GameRoot::unlockFun() {
    for (int n = 1; n <= 2; ++n)
        if (Clip* button = levelButton(*this, n)) setLive(*button, false);
    if (Clip* lock = partOf(levelButton(*this, openButtonNumber(level)), "llock")) lock->gotoAndPlay(2);
    clpSound("unlck");
}

void GameRoot::levelAccessFun() {
    Clip* button = levelButton(*this, openButtonNumber(level));
    if (!button) return;
    button->gotoAndStop(2);
    setLive(*button, true);
    button->setButtonMode(true);
    button->addEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, &GameRoot::levelselectedFun));
    button->addEventListener(MouseEvent::MOUSE_OVER, Listener::of(this, &GameRoot::levelselectedoverFun));
    button->addEventListener(MouseEvent::MOUSE_OUT, Listener::of(this, &GameRoot::levelselectedoutFun));
}

void GameRoot::levelselectedFun(MouseEvent& e) {
    auto* button = e.currentTargetAs<Container>();
    if (!button) return;
    sno = buttonNumber(button->name());
    if (sno != level) return;
    clpSound("clk");
    button->removeEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, &GameRoot::levelselectedFun));
    button->removeEventListener(MouseEvent::MOUSE_OVER, Listener::of(this, &GameRoot::levelselectedoverFun));
    button->removeEventListener(MouseEvent::MOUSE_OUT, Listener::of(this, &GameRoot::levelselectedoutFun));
    callLater(LEVEL_PRESS_DELAY_MS, &GameRoot::Levelupfun);
}

void GameRoot::levelselectedoverFun(MouseEvent& e) {
    if (Clip* face = partOf(e.currentTargetAs<Container>(), "panel")) face->gotoAndStop(2);
}

void GameRoot::levelselectedoutFun(MouseEvent& e) {
    if (Clip* face = partOf(e.currentTargetAs<Container>(), "panel")) face->gotoAndStop(1);
}

} // namespace tav::game
