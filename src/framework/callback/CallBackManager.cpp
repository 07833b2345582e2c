/*
 * Maps type names to callback lists and forwards each operation to the one list() finds. A type
 * has to go through addTypes() before addCB() has anywhere to store a function.
 */
#include "framework/callback/CallBackManager.h"

#include "framework/core/BuiltinClasses.h"
#include "framework/util/Util.h"

namespace tav::fw {

void CallBackManager::addTypes(const Value& types) {
    Util::applyFunc(types, Value(classes::string()), Function::make([this](Args a) {
                        const std::string& name = a[0].string();
                        // Looking first avoids building a list that emplace would discard for a
                        // known name.
                        if (_col.find(name) == _col.end())
                            _col.emplace(name, std::make_shared<CallBackArray>());
                    }));
}

std::shared_ptr<CallBackArray> CallBackManager::list(const Value& type) const {
    if (!type.isString()) return nullptr;
    auto it = _col.find(type.string());
    return it == _col.end() ? nullptr : it->second;
}

void CallBackManager::addCB(const Value& type, const Value& functions, const Value& info, bool lock) {
    if (auto l = list(type)) l->add(functions, info, lock);
}

void CallBackManager::removeCB(const Value& type, const Value& functions) {
    auto l = list(type);
    if (!l) return;
    // Removing given functions keeps the type registered even when its list becomes empty. Without
    // functions the type itself goes, and later addCB() calls for it do nothing until addTypes()
    // runs again.
    if (functions.truthy()) {
        l->remove(functions);
    } else if (!l->hasLock()) {
        _col.erase(type.string());
    }
}

bool CallBackManager::callWithInfoArgs(const Value& type, const Value& info, const Value& filter, Args args) {
    // Held for the call: a callback may unregister the type meanwhile.
    auto l = list(type);
    if (!l) return true;
    // A null info already means every entry, whatever the filter.
    return l->callWithInfoArgs(info, filter, args);
}

} // namespace tav::fw
