// Util: time.
#include "framework/util/Util.h"

#include "platform/Runtime.h"

namespace tav::fw {

void Util::sleep(std::int64_t ms) {
    if (Runtime* runtime = Runtime::current()) {
        runtime->clock().waitMs(ms);
        return;
    }
    static SystemClock realTime;
    realTime.waitMs(ms);
}

} // namespace tav::fw
