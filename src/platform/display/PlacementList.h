#pragma once
// A clip's record of the children its timeline placed, with a validator for its rules.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tav {

class Container;
class DisplayObject;
struct FrameElement;

/// For each placement of its current frame that a clip has built: the placement id, its depth, and the
/// object (empty once code took the object out, so the timeline does not build it again until the
/// placement ends).
///
/// Its rules, which validate() checks:
/// - each placement id is recorded once;
/// - each recorded placement is one the current frame places, at the depth the frame gives it;
/// - each object still held is a child of the clip, and no two records hold the same object.
class PlacementList {
  public:
    struct Entry {
        int placementId = 0;
        int depth = 0;
        std::weak_ptr<DisplayObject> object;
    };

    Entry* find(int placementId);
    const Entry* findObject(const DisplayObject* object) const;
    void add(Entry entry) { _entries.push_back(std::move(entry)); }
    /// Takes out the first record whose placement the frame does not place, and answers its object (or
    /// null); false when every record is placed.
    bool takeEnded(const std::vector<FrameElement>& frame, std::shared_ptr<DisplayObject>& object);
    /// Code took the child out: its record stays, without the object.
    void forget(const DisplayObject* child);
    bool empty() const { return _entries.empty(); }
    const std::vector<Entry>& entries() const { return _entries; }

    /// The first rule broken for a clip `owner` standing on a frame that places `frame`, as one line
    /// naming the placement; none when all hold.
    std::optional<std::string> validate(const Container& owner, const std::vector<FrameElement>& frame) const;

  private:
    std::vector<Entry> _entries;
};

} // namespace tav
