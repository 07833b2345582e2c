#pragma once
// Turns on smoothing for every bitmap below a container.
namespace tav {
class Container;
}

namespace tav::fw {

class BitmapSmooth {
  public:
    /// The container must outlive this helper, which is meant to be used at once.
    explicit BitmapSmooth(tav::Container& root) : _root(&root) {}
    /// Smoothing on for every bitmap at any depth below the container (not the container itself).
    void activate();

  private:
    tav::Container* _root;
};

} // namespace tav::fw
