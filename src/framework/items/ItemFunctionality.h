#pragma once
// A pluggable behaviour of an item: attached to one item, switched on and off, raising callbacks of its
// own with the item first.
#include "framework/callback/CallBackManager.h"
#include "framework/callback/ICallBack.h"

#include <string>

namespace tav::fw {

class Item;

/// The base of item functionalities. A subclass sets `_type` and registers its callback types in `cm`;
/// an item holds at most one functionality of each type.
class ItemFunctionality : public Object, public ICallBack {
    TAV_OBJECT_CLASS(ItemFunctionality, tav::fw::Object, "framework.items")

  public:
    ItemFunctionality();
    ~ItemFunctionality() override;
    ItemFunctionality(const ItemFunctionality&) = delete;
    ItemFunctionality& operator=(const ItemFunctionality&) = delete;

    /// Given an item that lists this functionality under its type: remembers it and calls `init`. Given
    /// null: `deActivate`, then `clear`. Any other item changes nothing.
    void setItem(Item* item);
    Item* item() const { return _item; }
    const std::string& type() const { return _type; }
    bool isActive() const { return active; }

    virtual void activate() { active = true; }
    virtual void deActivate() { active = false; }
    /// While active: deActivate, the function (if any), activate. Inactive: the function only.
    void reload(const Function& function = {});

    /// Registers the function for the type; the info and the lock are dropped.
    void addCB(const Value& type, const Value& callback, const Value& info = nullptr,
               bool lock = false) override;
    void removeCB(const Value& type, const Value& callback = nullptr) override;

    /// The item's after-create callback that activates this functionality.
    Function activator();

  protected:
    virtual void init() {}
    virtual void clear() {}
    /// Raises the type with the item first, then the arguments; the callbacks' combined result.
    bool callBack(const Value& type, Args args);

    std::string _type;
    bool active = false;
    Item* _item = nullptr;
    CallBackManager cm;
    std::string mem_id;

  private:
    Value activateCallback(Args);
};

} // namespace tav::fw
