#pragma once
// Frame scripts of clips built during one timeline step run together, after the whole step is built,
// innermost clips first.
#include <memory>
#include <vector>

namespace tav {

class Clip;

/// Collects the clips built during one timeline step (a go-to, or making a clip from the library); the
/// step hands its batch down to everything it builds. flush() (or the destructor) then runs the queued
/// clips' pending frame scripts in the order they were queued. A script that moves a clip on starts a step
/// of its own, with its own batch.
class ScriptBatch {
  public:
    ScriptBatch() = default;
    ~ScriptBatch();
    ScriptBatch(const ScriptBatch&) = delete;
    ScriptBatch& operator=(const ScriptBatch&) = delete;

    void add(const std::shared_ptr<Clip>& clip);
    void flush();

  private:
    std::vector<std::weak_ptr<Clip>> _queued;
};

} // namespace tav
