#pragma once
// A component's callback registry: one CallBackArray per registered type.
#include "framework/callback/CallBackArray.h"

#include <map>
#include <memory>
#include <string>

namespace tav::fw {

/// Callback types are texts; by convention public constants named CB_TYPE_ plus a word, declared on the
/// class that raises them, whose value is the constant's own name. Callbacks of a type that is not
/// registered are neither stored nor called, and nothing is reported.
class CallBackManager : public Object {
    TAV_OBJECT_CLASS(CallBackManager, tav::fw::Object, "framework.callback")

  public:
    CallBackManager() = default;
    /// Registers each type (a type name or a list of them).
    template <class... T>
    requires(sizeof...(T) > 0 &&
             (std::is_constructible_v<Value, const T&> && ...)) explicit CallBackManager(const T&... types) {
        (addTypes(Value(types)), ...);
    }

    /// Registers each type not yet registered; a registered type keeps its list.
    void addTypes(const Value& types);
    /// `add` on the type's list; nothing when the type is not registered.
    void addCB(const Value& type, const Value& functions, const Value& info = nullptr, bool lock = false);
    /// With functions: `remove` on the type's list. Without: unregisters the type, unless its list holds
    /// a locked function. Nothing for a null or unregistered type.
    void removeCB(const Value& type, const Value& functions = nullptr);

    template <class... A> bool call(const Value& type, const A&... args) {
        const Value values[] = {Value(), Value(args)...};
        return callWithInfoArgs(type, nullptr, nullptr, Args(values).subspan(1));
    }
    /// True without calling anything for an unregistered type. With a null info every entry runs,
    /// whatever the filter.
    template <class... A>
    bool callWithInfo(const Value& type, const Value& info, const Value& filter, const A&... args) {
        const Value values[] = {Value(), Value(args)...};
        return callWithInfoArgs(type, info, filter, Args(values).subspan(1));
    }
    bool callWithInfoArgs(const Value& type, const Value& info, const Value& filter, Args args);

    bool isRegistered(const Value& type) const { return list(type) != nullptr; }
    /// The type's list, or null when the type is not registered.
    std::shared_ptr<CallBackArray> list(const Value& type) const;

  private:
    std::map<std::string, std::shared_ptr<CallBackArray>, std::less<>> _col;
};

} // namespace tav::fw
