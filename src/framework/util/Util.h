#pragma once
// Static helpers shared by the whole framework.
#include "framework/core/Value.h"

namespace tav::fw {

class Util {
public:
    /// The position of the first class in `classes` (one class or a list of them) of which the value is
    /// an instance; -1 when none.
    static int checkType(const Value& value, const Value& classes);
    /// The type dispatcher: calls the function that stands at the position of the value's class, or,
    /// for a list that matches no class, dispatches each element in turn (nesting to any depth).
    /// `extra` is passed after the value: per class when it is a list longer than the class's position.
    static void applyFunc(const Value& value, const Value& classes, const Value& functions,
                          const Value& extra = nullptr);
};

} // namespace tav::fw
