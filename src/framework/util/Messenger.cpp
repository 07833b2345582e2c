#include "framework/util/Messenger.h"

#include "platform/io/DebugLog.h"
#include "platform/io/PageConsole.h"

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
    // The page route reaches the hosting page's console through the host's bridge; hosts that run in no
    // page have none, and the line goes to the debug log instead.
    const std::string text = line(from, values);
    if (route == OUTPUT_PAGE && writeToPageConsole(text)) return;
    trace(text);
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
