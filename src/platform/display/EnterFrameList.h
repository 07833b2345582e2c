#pragma once
// The objects that hear enter-frame: one list per runtime, which broadcasts to it once a tick.
#include <cstddef>
#include <vector>

namespace tav {

class DisplayObject;

/// Every object with an enter-frame listener, on the stage or not, in the order the objects started
/// listening. An object joins the list of the runtime that is current when it starts listening and leaves
/// it when it stops or dies; a list that goes first lets its members know.
class EnterFrameList {
  public:
    EnterFrameList() = default;
    ~EnterFrameList();
    EnterFrameList(const EnterFrameList&) = delete;
    EnterFrameList& operator=(const EnterFrameList&) = delete;

    void add(DisplayObject& object);
    void remove(DisplayObject& object);
    bool contains(const DisplayObject& object) const;
    std::size_t size() const { return _members.size(); }

    /// Sends an enter-frame event to each member that still listens, in list order. The members are fixed
    /// when the broadcast starts: an object that starts listening during it hears the next one.
    void broadcast();

  private:
    std::vector<DisplayObject*> _members;
};

} // namespace tav
