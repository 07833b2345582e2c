#pragma once
// One ordered list of callbacks with optional info values and removal locks.
#include "framework/core/Object.h"
#include "framework/core/Value.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace tav::fw {

/// The callbacks of one type, in registration order.
///
/// A call walks the list by position, re-reading its length before each step, so callbacks may change
/// the list while it is being called: an entry appended during a call runs in that call; removing an
/// entry at or before the current position makes the next entry skip this call; emptying ends the walk.
class CallBackArray : public Object {
    TAV_OBJECT_CLASS(CallBackArray, tav::fw::Object, "framework.callback")

  public:
    struct Entry {
        Function func;
        Value info; ///< null when registered without one
    };

    CallBackArray() = default;
    /// Adds each function (or list of functions) with no info, unlocked.
    template <class... F>
    requires(sizeof...(F) > 0 && (std::is_constructible_v<Value, const F&> &&
                                  ...)) explicit CallBackArray(const F&... functions) {
        (add(Value(functions)), ...);
    }

    /// Appends an entry per function unless the function's first entry already has an equal info.
    /// With `lock`, a function that got an entry is also locked against removal.
    void add(const Value& functions, const Value& info = nullptr, bool lock = false);
    /// With functions: removes each unlocked function's first entry. With a false-like value: empties the
    /// list, locked entries included.
    void remove(const Value& functions = nullptr);

    /// Calls every entry with the arguments; false when a callback returned a false-like value.
    template <class... A> bool call(const A&... args) {
        const Value values[] = {Value(), Value(args)...};
        return callWithInfoArgs(nullptr, nullptr, Args(values).subspan(1));
    }
    /// Calls the entries that match `info`: all of them when `info` or `filter` is null, otherwise those
    /// for which filter(entry info, info) is true-like. Every matching entry runs; the result is false
    /// when at least one returned a false-like value (returning nothing or null does not count).
    template <class... A> bool callWithInfo(const Value& info, const Value& filter, const A&... args) {
        const Value values[] = {Value(), Value(args)...};
        return callWithInfoArgs(info, filter, Args(values).subspan(1));
    }
    bool callArgs(Args args) { return callWithInfoArgs(nullptr, nullptr, args); }
    bool callWithInfoArgs(const Value& info, const Value& filter, Args args);

    /// True when at least one function was registered locked.
    bool hasLock() const { return !_locked_funcs.empty(); }

    const std::vector<Entry>& entries() const { return _func_list; }
    bool empty() const { return _func_list.empty(); }
    std::size_t size() const { return _func_list.size(); }
    /// Takes out every entry whose info passes the test, locked or not, and returns their functions in
    /// list order (for schedulers that keep due times as infos).
    std::vector<Function> takeWhere(const std::function<bool(const Value& info)>& test);

  private:
    std::vector<Entry>::iterator firstEntry(const Function& f);
    void addOne(const Function& f, const Value& info, bool lock);
    void removeOne(const Function& f);
    bool isLocked(const Function& f) const;

    std::vector<Entry> _func_list;
    std::vector<Function> _locked_funcs;
};

} // namespace tav::fw
