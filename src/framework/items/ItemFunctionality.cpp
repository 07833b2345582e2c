/*
 * Ties a behaviour to its item and gives it a private Memory record from construction to
 * destruction. Item lists the functionality first and then calls setItem, which runs init;
 * activator supplies the callback that later switches it on, and callBack reports to listeners
 * through cm.
 */
#include "framework/items/ItemFunctionality.h"

#include "framework/global/Memory.h"
#include "framework/items/Item.h"

#include <vector>

namespace tav::fw {

ItemFunctionality::ItemFunctionality() : mem_id(Memory::registerId()) {}

ItemFunctionality::~ItemFunctionality() {
    Memory::clear(mem_id);
}

void ItemFunctionality::setItem(Item* item) {
    if (!item) {
        // The item pointer is dropped last, because deActivate and clear may still need the item
        // to restore it.
        deActivate();
        clear();
        _item = nullptr;
        return;
    }
    if (item->getFuncByType(_type).get() != this) return;
    _item = item;
    init();
}

void ItemFunctionality::reload(const Function& function) {
    if (active) {
        deActivate();
        if (function) function();
        activate();
    } else if (function) {
        function();
    }
}

void ItemFunctionality::addCB(const Value& type, const Value& callback, const Value&, bool) {
    cm.addCB(type, callback);
}

void ItemFunctionality::removeCB(const Value& type, const Value& callback) {
    cm.removeCB(type, callback);
}

Function ItemFunctionality::activator() {
    // Item adds the callback from one call and removes it with the result of another, so the two
    // results must compare equal.
    return Function::of(this, &ItemFunctionality::activateCallback, "activate");
}

Value ItemFunctionality::activateCallback(Args) {
    activate();
    return Value();
}

bool ItemFunctionality::callBack(const Value& type, Args args) {
    std::vector<Value> all;
    all.reserve(args.size() + 1);
    // Listeners get the item as argument 0 and the caller's arguments from 1 on; with no item
    // attached, argument 0 is null.
    all.emplace_back(_item ? Value(_item->weak_from_this().lock()) : Value(nullptr));
    all.insert(all.end(), args.begin(), args.end());
    return cm.callWithInfoArgs(type, nullptr, nullptr, Args(all));
}

} // namespace tav::fw
