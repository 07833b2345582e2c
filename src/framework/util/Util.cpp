#include "framework/util/Util.h"

namespace tav::fw {

int Util::checkType(const Value& value, const Value& classes) {
    if (const ClassInfo* one = classes.classInfo()) return value.isInstanceOf(*one) ? 0 : -1;
    if (!classes.isList()) return -1;
    const List& list = *classes.listRef();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (const ClassInfo* c = list[i].classInfo(); c && value.isInstanceOf(*c)) return static_cast<int>(i);
    return -1;
}

void Util::applyFunc(const Value& value, const Value& classes, const Value& functions, const Value& extra) {
    int k = checkType(value, classes);
    const Function* fn = nullptr;
    if (k >= 0) {
        if (functions.isFunction() && k == 0) fn = &functions.function();
        else if (functions.isList() && static_cast<std::size_t>(k) < functions.listRef()->size()) {
            const Value& f = (*functions.listRef())[static_cast<std::size_t>(k)];
            if (f.isFunction()) fn = &f.function();
        }
    }
    if (fn) {
        Value e = extra;
        if (extra.isList() && extra.listRef()->size() > static_cast<std::size_t>(k))
            e = (*extra.listRef())[static_cast<std::size_t>(k)];
        List args{value};
        if (e.isList()) args.insert(args.end(), e.listRef()->begin(), e.listRef()->end());
        else if (e.truthy()) args.push_back(e);
        // Hold the function: the call may drop the list that held it.
        Function keep = *fn;
        keep(args);
        return;
    }
    if (value.isList()) {
        // A copy of the list's references: a function may change the list while it is walked.
        ListRef items = value.listRef();
        for (std::size_t i = 0; i < items->size(); ++i) {
            Value element = (*items)[i];
            applyFunc(element, classes, functions, extra);
        }
    }
}

} // namespace tav::fw
