/*
 * Looks the bridge up through the current runtime on each call and stores no pointer to it, so a
 * line follows whichever runtime is current then.
 */
#include "platform/io/PageConsole.h"

#include "platform/Runtime.h"

namespace tav {

PageConsole::~PageConsole() = default;

namespace {
PageConsole* currentBridge() {
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->services().page.get() : nullptr;
}
} // namespace

bool hasPageConsole() {
    return currentBridge() != nullptr;
}

bool writeToPageConsole(std::string_view line) {
    PageConsole* bridge = currentBridge();
    if (!bridge) return false;
    bridge->writeLine(line);
    return true;
}

} // namespace tav
