#pragma once
// Warnings: problems the program survives. One debug-log line each.
#include "framework/core/Value.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

namespace tav::fw {

class Warning {
  public:
    /// Writes "[from] Warning:" and the text of each value, all joined by single spaces:
    /// `Warning::show("SoundManager", "Attempted to play an unregistered sound", "\"boom\"")`.
    template <class... V>
    requires(std::is_constructible_v<Value, V>&&...) static void show(std::string_view from, V&&... values) {
        const std::array<Value, sizeof...(V)> list{Value(std::forward<V>(values))...};
        show(from, Args(list));
    }
    static void show(std::string_view from, Args values);

    /// The line show() writes.
    static std::string line(std::string_view from, Args values);
};

} // namespace tav::fw
