#include "platform/core/HandlerFault.h"

#include "platform/io/DebugLog.h"

namespace tav {

void reportHandlerFault(std::string_view handler, std::string_view message) {
    std::string line = "error: ";
    line += handler;
    line += " threw: ";
    line += message;
    // One line, whatever the message holds.
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    trace(line);
}

} // namespace tav
