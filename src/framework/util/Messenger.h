#pragma once
// Message lines of the framework: "[source] Message: " and the values joined by single spaces. A named
// messenger writes with its own source name; the class-level functions write as "Engine" and open the
// run's messages with a line of 24 hyphens.
#include "framework/core/Value.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

namespace tav::fw {

class Messenger {
  public:
    static constexpr const char* ENGINE_MESSAGE_HEADER = "Engine";
    static constexpr const char* SEPARATOR_LINE = "------------------------";
    /// Output routes: the debug log, and the console of a hosting web page.
    static constexpr int OUTPUT_TRACE = 0;
    static constexpr int OUTPUT_PAGE = 1;

    explicit Messenger(std::string from) : _from(std::move(from)) {}
    const std::string& from() const { return _from; }

    /// A message line with this messenger's source name, to the debug log.
    template <class... V>
    requires(std::is_constructible_v<Value, V>&&...) void show(V&&... values) const {
        const std::array<Value, sizeof...(V)> list{Value(std::forward<V>(values))...};
        show(Args(list));
    }
    void show(Args values) const;
    /// The same line for the hosting page's console; the debug log where there is no page (always, on
    /// the hosts this build has).
    template <class... V>
    requires(std::is_constructible_v<Value, V>&&...) void webConsoleShow(V&&... values) const {
        const std::array<Value, sizeof...(V)> list{Value(std::forward<V>(values))...};
        webConsoleShow(Args(list));
    }
    void webConsoleShow(Args values) const;

    /// The class-level show: source "Engine"; the first class-level message of the run is preceded by
    /// SEPARATOR_LINE. (C++ cannot overload a static and a member function on the same arguments, hence
    /// the name.)
    template <class... V>
    requires(std::is_constructible_v<Value, V>&&...) static void engineShow(V&&... values) {
        const std::array<Value, sizeof...(V)> list{Value(std::forward<V>(values))...};
        engineShow(Args(list));
    }
    static void engineShow(Args values);
    /// The class-level webConsoleShow, with the same separator rule.
    template <class... V>
    requires(std::is_constructible_v<Value, V>&&...) static void engineWebConsoleShow(V&&... values) {
        const std::array<Value, sizeof...(V)> list{Value(std::forward<V>(values))...};
        engineWebConsoleShow(Args(list));
    }
    static void engineWebConsoleShow(Args values);

    /// The message line for a source and values.
    static std::string line(std::string_view from, Args values);
    /// Starts a new run of messages: the next class-level message writes the separator line again. For
    /// hosts that restart the game in one process, and for tests.
    static void beginRun();

  private:
    static void write(int route, std::string_view from, Args values);
    static void writeClassLevel(int route, Args values);
    std::string _from;
};

} // namespace tav::fw
