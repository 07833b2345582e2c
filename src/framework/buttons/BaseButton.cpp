/*
 * Attaches an IFButton to the item and routes click functions into it. The static helpers search
 * an entity's direct children by name or class, and each hit that really is a BaseButton goes
 * through setUp(), which adds the click function before setting the one-click flag.
 * getNamePartFromEvent() works the other way, from a click event back to its target's name.
 */
#include "framework/buttons/BaseButton.h"

#include "framework/core/EventValue.h"
#include "platform/display/Clip.h"

namespace tav::fw {

void BaseButton::construct() {
    Item::construct();
    addFunctionality(_button_func);
}

void BaseButton::set_click_function(const Function& function) {
    // An empty function stops here, so setUp() called with one still changes the one-click flag.
    if (function) _button_func->addCB(IFButton::CB_TYPE_CLICK, function);
}

void BaseButton::setUp(const Function& function, bool oneTime) {
    set_click_function(function);
    set_one_time(oneTime);
}

void BaseButton::setButtonNameClick(Entity& entity, std::string_view name, const Function& function,
                                    bool oneTime, bool many) {
    if (!many) {
        if (auto* button = dynamic_cast<BaseButton*>(entity.getChildByName(name)))
            button->setUp(function, oneTime);
        return;
    }
    for (const auto& child : entity.container.getChildrenByName(name))
        if (auto* button = dynamic_cast<BaseButton*>(child.get())) button->setUp(function, oneTime);
}

void BaseButton::setButtonTypeClick(Entity& entity, const ClassInfo& cls, const Function& function,
                                    bool oneTime) {
    for (const auto& child : entity.container.getChildrenByType(cls))
        if (auto* button = dynamic_cast<BaseButton*>(child.get())) button->setUp(function, oneTime);
}

void BaseButton::removeButtonNameClick(Entity& entity, std::string_view name, bool many) {
    setButtonNameClick(entity, name, Function(), false, many);
}

Value BaseButton::getNamePartFromEvent(const Value& event, int index) {
    const EventValue* held = eventValueOf(event);
    auto target = held ? held->target() : nullptr;
    if (!target || !target->asClip() || index < 0) return nullptr;
    const Value parts = fw::Container::getNameParts(Value(target));
    // The reference points into `parts`, which therefore has to be a named local that outlives it.
    const ListRef& list = parts.listRef();
    // With two parts, index 1 gives the second and index 2 gives null; negative indexes were
    // turned away above, before this unsigned cast.
    if (!list || static_cast<std::size_t>(index) >= list->size()) return nullptr;
    return (*list)[static_cast<std::size_t>(index)];
}

} // namespace tav::fw
