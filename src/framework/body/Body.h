#pragma once
// A figure made of parts placed in the editor, some of them items (clips with "item" in their instance
// names), that a game can keep between units, put in another body's place and copy.
#include "framework/entity/Entity.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tav::fw {

/// Its timeline is stopped at construction, and awareness set on it reaches every entity inside it.
/// Lookups see direct children, in child order.
class Body : public Entity {
    TAV_CLASS(Body, tav::fw::Entity, "framework.body")

  public:
    static constexpr const char* NAME_SEP = "_";
    static constexpr const char* ITEM_TAG = "item";

    Body() = default;

    void stopItems();
    std::vector<std::shared_ptr<Clip>> getItems() const;
    /// The direct children whose instance names contain the text.
    std::vector<std::shared_ptr<DisplayObject>> getElementsByName(std::string_view text) const;
    /// The direct child named constructName of the parts, or null.
    template <class... V> std::shared_ptr<DisplayObject> grab(const V&... parts) const {
        return container.grabName(constructName(parts...));
    }
    template <class... V> static std::string constructName(const V&... values) {
        return fw::Container::constructName(values...);
    }
    /// Puts this body in the old one's place (index, position, scales, rotation) when the old body's
    /// parent is an entity; this body is made unaware, so being added does not create it anew.
    void replaceBody(Body& oldBody);
    /// A new body of this class (from the same library symbol when it has one) whose nested clips stand on
    /// the frames of this one's.
    std::shared_ptr<Body> clone() const;

  protected:
    void construct() override;
    /// A clip whose instance name contains "item" anywhere (a substring, not a name part).
    static bool isItem(const DisplayObject& object);
    /// Every direct child that is an item gets alpha 0 and is stopped.
    void hideItems();
};

} // namespace tav::fw
