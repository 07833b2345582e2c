/*
 * Picks the debug log's sink from the option text, and asks for a rotated file in the state folder
 * when there is no text to go by.
 */
#include "app/LogDestination.h"

#include "platform/io/DebugLog.h"
#include "platform/io/LogFiles.h"

#include <iostream>

namespace tav::app {

void directDebugLog(const std::string& option, LogDefault fallback) {
    // The fallback counts for an empty option alone; "-" or a file name is followed under either
    // default.
    if (option.empty() && fallback == LogDefault::KeepSink) return;
    if (option == "-") {
        debugLog().useStream(&std::cerr);
        return;
    }
    if (!option.empty()) {
        // On failure the log says so in one line and keeps its sink.
        (void)debugLog().openFile(option);
        return;
    }
    std::string error;
    const std::filesystem::path file = rotateLogs(logFolder(), error);
    if (file.empty()) {
        std::cerr << "tavirelle: cannot keep the debug log (" << error
                  << "); writing it here instead (--log FILE names another file)" << std::endl;
        debugLog().useStream(&std::cerr);
        return;
    }
    (void)debugLog().openFile(file.string());
}

} // namespace tav::app
