#pragma once
// Frame scripts of clips built during one timeline step run together, after the whole step is built,
// innermost clips first.
#include <memory>

namespace tav {

class Clip;

/// Opens a batch for as long as it lives; flush() (or the destructor) runs the queued clips' pending
/// frame scripts in the order they were queued. Batches nest: each collects only what is queued inside it.
class ScriptBatch {
  public:
    ScriptBatch();
    ~ScriptBatch();
    ScriptBatch(const ScriptBatch&) = delete;
    ScriptBatch& operator=(const ScriptBatch&) = delete;

    void flush();
    /// Queues a clip in the innermost open batch, or runs its script at once when no batch is open.
    static void enqueue(const std::shared_ptr<Clip>& clip);

  private:
    bool _open = true;
};

} // namespace tav
