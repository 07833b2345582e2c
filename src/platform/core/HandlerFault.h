#pragma once
// The runtime's boundary around the game's handlers: a listener, a timer callback, a frame script or a
// poller that throws must not end a player's game.
#include <exception>
#include <string>
#include <string_view>

namespace tav {

/// Writes the one debug-log line of a contained fault: "error: <handler> threw: <message>".
void reportHandlerFault(std::string_view handler, std::string_view message);

/// Runs `handler`. A std::exception escaping it is reported by reportHandlerFault(describe(), what())
/// and the caller goes on with its next handler. Anything else passes through: the framework's fatal
/// path ends the program by its own means, and tests that turn that end into an exception of their own
/// must still see it. `describe` is called only on a fault, so the common path builds no text.
template <class Handler, class Describe> void runContained(Handler&& handler, Describe&& describe) {
    try {
        handler();
    } catch (const std::exception& e) {
        reportHandlerFault(describe(), e.what());
    }
}

} // namespace tav
