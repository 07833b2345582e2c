#pragma once
// Switches pointer input off where the designer tagged it in an instance name: "mef" for the object
// itself, "mcf" for a container's children.
namespace tav {
class Container;
}

namespace tav::fw {

class AutoMouseEventDisable {
  public:
    static constexpr const char* MOUSE_ENABLED_FALSE_TAG = "mef";
    static constexpr const char* MOUSE_CHILDREN_FALSE_TAG = "mcf";

    /// The container must outlive this helper, which is meant to be used at once.
    explicit AutoMouseEventDisable(tav::Container& root) : _root(&root) {}
    /// At any depth below the container (not the container itself): objects tagged "mef" take no pointer
    /// events, and the children of containers tagged "mcf" take none. Nothing is switched back on.
    void activate();

  private:
    tav::Container* _root;
};

} // namespace tav::fw
