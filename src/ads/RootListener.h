#pragma once
// Listeners that the game's root places on services outliving it (the ad networks, the settings loader).
#include "platform/events/Listener.h"
#include "shell/GameRoot.h"

namespace tav::game {

/// A listener calling `method` on the root, keyed by the root and the method (so adding it twice is one
/// listener), that holds the root weakly and goes quiet once the root is gone.
template <class E> Listener rootListener(GameRoot& root, void (GameRoot::*method)(E&)) {
    std::weak_ptr<DisplayObject> weak = root.weak_from_this();
    Listener typed = Listener::of(&root, method);
    return Listener(typed.key(), [weak, typed](Event& e) {
        if (auto alive = weak.lock()) typed(e);
    });
}

} // namespace tav::game
