#include "shell/GameRoot.h"

#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyEvent.h"
#include "shell/ScreenLabels.h"

namespace tav::game {

GameRoot::GameRoot() : dummc(std::make_shared<TaggedClip>()) {}

GameRoot::~GameRoot() = default;

// Start-up, in this order: the stage stretches to the screen, the screens' entry scripts are registered,
// the start page is entered (which resets the game and starts the music), the back key is made to exit,
// and the ad layer starts.
void GameRoot::construct() {
    if (Stage* s = stage()) s->setScaleMode(ScaleMode::ExactFit);
    registerFrameScripts();
    gotoAndStop(frames::START_PAGE);

    // The listener holds the root weakly, so it goes quiet when the root is gone.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    if (Runtime* runtime = Runtime::current())
        runtime->application().addEventListener(KeyEvent::KEY_DOWN, Listener::make([self](Event& e) {
                                                    auto me = std::static_pointer_cast<GameRoot>(self.lock());
                                                    if (auto* key = dynamic_cast<KeyEvent*>(&e); me && key)
                                                        me->onKeyDown(*key);
                                                }));

    setUpVideoAds();
    phpcall();
}

void GameRoot::registerFrameScripts() {
    addFrameScript(frames::START, [this] {
        stop();
        thumbCount = 0;
    });
    addFrameScript(frames::START_PAGE, [this] { enterStartPage(); });
    addFrameScript(frames::STORY, [this] { stop(); });
    addFrameScript(frames::MAKEUP, [this] { enterMakeupScreen(); });
    addFrameScript(frames::WARDROBE, [this] { enterWardrobeScreen(); });
    addFrameScript(frames::CAMERA, [this] { enterCameraScreen(); });
    addFrameScript(frames::SHOW_PAGE, [this] { enterShowPage(); });
}

// The device's back key ends the app from every screen, at any moment; no other key does anything.
void GameRoot::onKeyDown(KeyEvent& e) {
    if (e.keyCode() != Keys::BACK) return;
    if (Runtime* runtime = Runtime::current()) runtime->application().exit(0);
}

Clip* GameRoot::childClip(std::string_view name) const {
    return getChildAs<Clip>(name);
}

Clip* GameRoot::transitionClip() const {
    Clip* panel = childClip("leveluppans");
    return panel ? panel->getChildAs<Clip>("txt") : nullptr;
}

Clip* GameRoot::muteButton() const {
    return childClip("mute_btn");
}

namespace {
std::function<void()> boundTo(GameRoot& root, void (GameRoot::*fn)()) {
    std::weak_ptr<DisplayObject> self = root.weak_from_this();
    return [self, fn] {
        if (auto me = std::static_pointer_cast<GameRoot>(self.lock())) ((*me).*fn)();
    };
}
} // namespace

TimerId GameRoot::callLater(std::int64_t ms, void (GameRoot::*fn)()) {
    return setTimeout(ms, boundTo(*this, fn));
}

TimerId GameRoot::callEvery(std::int64_t ms, void (GameRoot::*fn)()) {
    return setInterval(ms, boundTo(*this, fn));
}

GameRoot* gameRootOf(const DisplayObject& object) {
    for (const DisplayObject* at = &object; at; at = at->parent())
        if (auto* root = dynamic_cast<const GameRoot*>(at)) return const_cast<GameRoot*>(root);
    return nullptr;
}

} // namespace tav::game
