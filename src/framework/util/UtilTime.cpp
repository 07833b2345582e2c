// Util: waiting and time texts.
#include "framework/util/Util.h"

#include "platform/Runtime.h"
#include "platform/io/DebugLog.h"

#include <cmath>

namespace tav::fw {

namespace {

// Real time, for waits made before any runtime exists.
SystemClock& realTime() {
    static SystemClock clock;
    return clock;
}

// A two-digit field: the number's text with a "0" in front when it is shorter than two characters.
std::string field(double n) {
    std::string text = numberToString(n);
    if (text.size() < 2) text.insert(0, "0");
    return text;
}

// fmod keeps the sign of the left operand, as the fields expect.
double seconds(double ms) { return std::fmod(std::floor(ms / 1000), 60); }
double sixtieths(double ms) { return std::floor(std::fmod(ms, 1000) * 60 / 1000); }
double minutes(double ms) { return std::fmod(std::floor(ms / 60000), 100); }

} // namespace

void Util::sleep(std::int64_t ms) {
    if (Runtime* runtime = Runtime::current()) runtime->clock().waitMs(ms);
    else realTime().waitMs(ms);
}

std::string Util::timeToString(double ms) { return field(seconds(ms)) + ":" + field(sixtieths(ms)); }

std::string Util::timeToString2(double ms) { return field(minutes(ms)) + ":" + field(seconds(ms)); }

std::string Util::timeToString3(double ms) {
    return field(minutes(ms)) + ":" + field(seconds(ms)) + ":" + field(sixtieths(ms));
}

void Util::traceTimeStamp(Args values) {
    Runtime* runtime = Runtime::current();
    const std::int64_t now = runtime ? runtime->clock().wallTimeMs() : realTime().wallTimeMs();
    std::string line = std::to_string(now);
    for (const Value& v : values) line += " " + v.toString();
    trace(line);
}

} // namespace tav::fw
