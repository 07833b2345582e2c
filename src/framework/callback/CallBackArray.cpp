/*
 * Runs callbacks in registration order and folds their return values into one boolean. add() and
 * remove() hand each function of their argument to addOne() or removeOne(), which compare
 * functions with sameAs(). Locks are kept in a second list beside the entries, so operations that
 * drop entries must keep both in step.
 */
#include "framework/callback/CallBackArray.h"

#include "framework/core/BuiltinClasses.h"
#include "framework/util/Util.h"

#include <algorithm>

namespace tav::fw {

void CallBackArray::add(const Value& functions, const Value& info, bool lock) {
    // `info` is captured by reference, so this function must not outlive the call.
    Util::applyFunc(functions, Value(classes::function()),
                    Function::make([this, &info, lock](Args a) { addOne(a[0].function(), info, lock); }));
}

std::vector<CallBackArray::Entry>::iterator CallBackArray::firstEntry(const Function& f) {
    return std::find_if(_func_list.begin(), _func_list.end(),
                        [&f](const Entry& e) { return e.func.sameAs(f); });
}

void CallBackArray::addOne(const Function& f, const Value& info, bool lock) {
    // Only the function's first entry is compared, so the same function may stand in several entries.
    auto first = firstEntry(f);
    // With entries (f, 1) and (f, 2), adding (f, 2) appends a third, because the first info is 1.
    if (first != _func_list.end() && first->info.looselyEquals(info)) return;
    _func_list.push_back(Entry{f, info.isUndefined() ? Value(nullptr) : info});
    // The lock belongs to the function, not the entry, so it also shields entries of that function
    // added without one.
    if (lock) _locked_funcs.push_back(f);
}

void CallBackArray::remove(const Value& functions) {
    if (functions.isFalseLike()) {
        _func_list.clear();
        _locked_funcs.clear();
        return;
    }
    Util::applyFunc(functions, Value(classes::function()),
                    Function::make([this](Args a) { removeOne(a[0].function()); }));
}

bool CallBackArray::isLocked(const Function& f) const {
    return std::any_of(_locked_funcs.begin(), _locked_funcs.end(),
                       [&f](const Function& l) { return l.sameAs(f); });
}

void CallBackArray::removeOne(const Function& f) {
    auto first = firstEntry(f);
    if (first == _func_list.end() || isLocked(f)) return;
    _func_list.erase(first);
}

bool CallBackArray::callWithInfoArgs(const Value& info, const Value& filter, Args args) {
    bool result = true;
    const bool filtered = !info.isNullish() && filter.isFunction();
    // By position, re-reading the length each step: callbacks may add and remove entries meanwhile.
    for (std::size_t i = 0; i < _func_list.size(); ++i) {
        Entry entry = _func_list[i]; // a copy: the call may drop the entry
        // The filter gets the entry's info first and the wanted info second.
        if (filtered && filter.function().call({entry.info, info}).isFalseLike()) continue;
        Value r = entry.func(args);
        // Once false, the result stays false: returns of nothing, 0 and 1 give false, yet all
        // three callbacks run.
        if (!r.isNullish() && result) result = r.truthy();
    }
    return result;
}

std::vector<Function> CallBackArray::takeWhere(const std::function<bool(const Value& info)>& test) {
    std::vector<Function> taken;
    for (std::size_t i = 0; i < _func_list.size();) {
        if (test(_func_list[i].info)) {
            // Copied before the erase destroys the entry; `i` then stays put, since the next entry
            // has moved into its place.
            Function f = _func_list[i].func;
            _func_list.erase(_func_list.begin() + static_cast<std::ptrdiff_t>(i));
            // The lock goes only with the function's last entry; left behind, it would keep
            // hasLock() true.
            if (firstEntry(f) == _func_list.end())
                std::erase_if(_locked_funcs, [&f](const Function& l) { return l.sameAs(f); });
            taken.push_back(std::move(f));
        } else {
            ++i;
        }
    }
    return taken;
}

} // namespace tav::fw
