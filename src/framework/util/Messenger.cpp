#include "framework/util/Messenger.h"

#include "platform/io/DebugLog.h"

namespace tav::fw {

namespace {
// True until the first class-level message of the run has been written.
bool& firstClassMessage() {
    static bool first = true;
    return first;
}
} // namespace

std::string Messenger::line(std::string_view from, Args values) {
    std::string out = "[";
    out += from;
    out += "] Message: ";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ' ';
        out += values[i].toString();
    }
    return out;
}

void Messenger::write(int route, std::string_view from, Args values) {
    // No host of this build runs inside a web page, so the page route has no bridge to call and falls back
    // to the debug log, as it does wherever the page is missing.
    (void)route;
    trace(line(from, values));
}

void Messenger::writeClassLevel(int route, Args values) {
    if (firstClassMessage()) {
        firstClassMessage() = false;
        trace(SEPARATOR_LINE);
    }
    write(route, ENGINE_MESSAGE_HEADER, values);
}

void Messenger::show(Args values) const {
    write(OUTPUT_TRACE, _from, values);
}
void Messenger::webConsoleShow(Args values) const {
    write(OUTPUT_PAGE, _from, values);
}
void Messenger::engineShow(Args values) {
    writeClassLevel(OUTPUT_TRACE, values);
}
void Messenger::engineWebConsoleShow(Args values) {
    writeClassLevel(OUTPUT_PAGE, values);
}
void Messenger::beginRun() {
    firstClassMessage() = true;
}

} // namespace tav::fw
