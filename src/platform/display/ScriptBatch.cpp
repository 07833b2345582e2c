#include "platform/display/ScriptBatch.h"

#include "platform/display/Clip.h"

namespace tav {

ScriptBatch::~ScriptBatch() {
    flush();
}

void ScriptBatch::add(const std::shared_ptr<Clip>& clip) {
    _queued.push_back(clip);
}

void ScriptBatch::flush() {
    // A script may build clips into a batch of its own, never into this one: take the queue first.
    auto queued = std::move(_queued);
    _queued.clear();
    for (const auto& weak : queued)
        if (auto clip = weak.lock()) clip->runPendingScript({});
}

} // namespace tav
