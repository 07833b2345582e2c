// Benchmarks print their own table and nothing else: the game's debug-log lines go nowhere here.
#include "platform/io/DebugLog.h"

namespace {

const bool quiet = [] {
    tav::debugLog().useStream(nullptr);
    return true;
}();

} // namespace
