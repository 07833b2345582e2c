// Util: waiting and time texts.
#include "framework/util/Util.h"

#include "platform/Runtime.h"
#include "platform/io/DebugLog.h"

#include <cmath>

namespace tav::fw {

namespace {

// The runtime's clock, or real time before any runtime exists.
Clock& currentClock() {
    static SystemClock realTime;
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->clock() : realTime;
}

// A two-digit field: the number's text with a "0" in front when it is shorter than two characters.
std::string field(double n) {
    std::string text = numberToString(n);
    if (text.size() < 2) text.insert(0, "0");
    return text;
}

// fmod keeps the sign of the left operand, as the fields expect.
double seconds(double ms) {
    return std::fmod(std::floor(ms / 1000), 60);
}
double sixtieths(double ms) {
    return std::floor(std::fmod(ms, 1000) * 60 / 1000);
}
double minutes(double ms) {
    return std::fmod(std::floor(ms / 60000), 100);
}

} // namespace

void Util::sleep(std::int64_t ms) {
    currentClock().waitMs(ms);
}

std::string Util::timeToString(double ms) {
    return field(seconds(ms)) + ":" + field(sixtieths(ms));
}

std::string Util::timeToString2(double ms) {
    return field(minutes(ms)) + ":" + field(seconds(ms));
}

std::string Util::timeToString3(double ms) {
    return field(minutes(ms)) + ":" + field(seconds(ms)) + ":" + field(sixtieths(ms));
}

void Util::traceTimeStamp(Args values) {
    std::string line = std::to_string(currentClock().wallTimeMs());
    for (const Value& v : values)
        line += " " + v.toString();
    trace(line);
}

} // namespace tav::fw
