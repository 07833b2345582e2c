#pragma once
// Static helpers shared by the whole framework.
#include "framework/core/Value.h"

#include <cstdint>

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

    /// Waits actively, without returning to the event loop, until the application's millisecond clock
    /// (the current runtime's; real time when there is no runtime) has moved on by at least `ms`. On a
    /// virtual clock the wait moves the time on at once.
    static void sleep(std::int64_t ms);
};

} // namespace tav::fw
