#pragma once
// The framework's buttons: items with one IFButton. Their click functions come from code, by instance
// name or by class.
#include "framework/items/Item.h"
#include "framework/items/functionalities/IFButton.h"

#include <memory>
#include <string_view>

namespace tav::fw {

/// A button without roll or click looks. Every click function receives the button and the mouse event.
class BaseButton : public Item {
    TAV_CLASS(BaseButton, tav::fw::Item, "framework.buttons")

  public:
    BaseButton() = default;

    bool enabled() const { return _button_func->enabled(); }
    void set_enabled(bool value) { _button_func->set_enabled(value); }
    /// Adds the function as a click callback; functions set earlier stay, one already set is not added
    /// again, and an empty function adds nothing.
    void set_click_function(const Function& function);
    void set_one_time(bool value) { _button_func->set_one_time(value); }
    IFButton& buttonFunc() const { return *_button_func; }

    /// Without `many`: the direct child named exactly `name`, when it is a BaseButton, gets the function
    /// and the one-click flag. With `many`: every direct clip child with `name` among its name parts that
    /// is a BaseButton. Other children are skipped.
    static void setButtonNameClick(Entity& entity, std::string_view name, const Function& function,
                                   bool oneTime = false, bool many = false);
    /// Every direct child of the class that is a BaseButton gets the function and the flag.
    static void setButtonTypeClick(Entity& entity, const ClassInfo& cls, const Function& function,
                                   bool oneTime = false);
    /// setButtonNameClick with no function and the flag off: it clears the one-click flag and leaves the
    /// click functions in place.
    static void removeButtonNameClick(Entity& entity, std::string_view name, bool many = false);
    /// The name part at `index` of the event's target when that is a clip (the event as a click function
    /// receives it); null otherwise.
    static Value getNamePartFromEvent(const Value& event, int index);

  protected:
    void construct() override;

    std::shared_ptr<IFButton> _button_func = std::make_shared<IFButton>();

  private:
    void setUp(const Function& function, bool oneTime);
};

} // namespace tav::fw
