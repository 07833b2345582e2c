#pragma once
// An entity whose behaviour is made of pluggable functionalities, at most one of each type.
#include "framework/entity/Entity.h"
#include "framework/items/ItemFunctionality.h"

#include <memory>
#include <string_view>
#include <vector>

namespace tav::fw {

/// Its timeline is stopped at construction. At each creation it adds an invisible hit rectangle when
/// `bounding_box` is set, then calls `init`.
class Item : public Entity {
    TAV_CLASS(Item, tav::fw::Entity, "framework.items")

  public:
    Item() = default;

    /// Creation adds an invisible rectangle over the item that takes the pointer on its whole area.
    bool bounding_box = false;

    /// The attached functionality of the type, or null.
    std::shared_ptr<ItemFunctionality> getFuncByType(std::string_view type) const;
    /// Attaches the functionality, in the place of one of the same type (which is detached) or at the end.
    /// With `activateAfterCreate` its `activate` becomes an after-create callback: at once when the item
    /// is created, otherwise at each creation.
    void addFunctionality(const std::shared_ptr<ItemFunctionality>& functionality,
                          bool activateAfterCreate = true);
    /// Switches the functionality of the type on or off; none of the type, or an error while switching,
    /// is ignored.
    void activateFunctionality(std::string_view type);
    void deActivateFunctionality(std::string_view type);
    void activateAllFunctionalities();
    void deActivateAllFunctionalities();
    /// Adds, as the top child, a rectangle of alpha 0 covering the item's bounds.
    void applyBoundingBox();

  protected:
    void construct() override;
    void create() override;
    virtual void init() {}

    std::vector<std::shared_ptr<ItemFunctionality>> _functionalities;
};

} // namespace tav::fw
