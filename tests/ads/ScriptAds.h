#pragma once
// The script networks installed into a game session, and finding when the game called them.
#include "platform/Runtime.h"
#include "platform/ads/ScriptAdNetwork.h"
#include "support/GameSession.h"

#include <functional>
#include <memory>

namespace tav::test {

struct ScriptAds {
    std::shared_ptr<ScriptAdMob> admob = std::make_shared<ScriptAdMob>();
    std::shared_ptr<ScriptAdColony> adColony = std::make_shared<ScriptAdColony>();

    /// For GameSession's beforeStart.
    std::function<void(Runtime&)> installer() {
        return [this](Runtime& runtime) {
            runtime.services().admob = admob;
            runtime.services().adColony = adColony;
        };
    }
};

/// Runs frames until `done` holds; the session's time then, or -1 after `maxFrames`.
inline std::int64_t timeWhen(GameSession& s, const std::function<bool()>& done, int maxFrames = 100000) {
    return s.runUntil(done, maxFrames) ? s.now() : -1;
}

} // namespace tav::test
