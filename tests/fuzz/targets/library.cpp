// The clip library loader: any bytes as a library file load or fail with one message, and whatever loads
// can be made into clips.
#include "FuzzTarget.h"

#include "platform/display/Clip.h"
#include "platform/io/DebugLog.h"
#include "platform/timeline/ClipLibrary.h"

TAV_FUZZ_TARGET(library) {
    tav::debugLog().useStream(nullptr);
    auto library = tav::ClipLibrary::make();
    tav::LibraryLoadResult result = library->loadText(tav::fuzz::textOf(bytes), "fuzz.json");
    if (!result.ok()) {
        if (result.error.empty() || result.error.find('\n') != std::string::npos) __builtin_trap();
        return;
    }
    for (const std::string& name : library->symbolNames()) {
        auto clip = library->create(name);
        for (int frame = 2; clip && frame <= clip->totalFrames() && frame <= 8; ++frame)
            clip->gotoAndStop(frame);
    }
}
