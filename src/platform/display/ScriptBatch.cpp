#include "platform/display/ScriptBatch.h"

#include "platform/display/Clip.h"

#include <vector>

namespace tav {

namespace {
std::vector<std::vector<std::weak_ptr<Clip>>>& levels() {
    static std::vector<std::vector<std::weak_ptr<Clip>>> stack;
    return stack;
}
} // namespace

ScriptBatch::ScriptBatch() {
    levels().emplace_back();
}

ScriptBatch::~ScriptBatch() {
    flush();
}

void ScriptBatch::flush() {
    if (!_open) return;
    _open = false;
    auto queued = std::move(levels().back());
    levels().pop_back();
    for (const auto& weak : queued)
        if (auto clip = weak.lock()) clip->runPendingScript({});
}

void ScriptBatch::enqueue(const std::shared_ptr<Clip>& clip) {
    if (levels().empty()) {
        clip->runPendingScript({});
        return;
    }
    levels().back().push_back(clip);
}

} // namespace tav
