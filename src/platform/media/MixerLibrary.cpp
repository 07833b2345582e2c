/*
 * Loads SDL_mixer at run time and fills a table of function pointers from it. The outcome, good or
 * bad, is held in one static object, so callers share the same table or get the same error. A
 * separate helper silences ALSA's error output through that library's own handler hook.
 */
#include "platform/media/MixerLibrary.h"

#include <SDL.h>

#include <atomic>

namespace tav {

namespace {

#if defined(_WIN32)
constexpr const char* MIXER_FILE = "SDL2_mixer.dll";
#elif defined(__APPLE__)
constexpr const char* MIXER_FILE = "libSDL2_mixer-2.0.0.dylib";
#else
constexpr const char* MIXER_FILE = "libSDL2_mixer-2.0.so.0";
#endif

// Looks up one symbol and stores it under the pointer type of the field. Only the first failure is
// written to `error`.
template <typename F> bool resolve(void* library, const char* name, F& function, std::string& error) {
    function = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    if (!function && error.empty()) error = std::string(MIXER_FILE) + " has no " + name;
    return function != nullptr;
}

struct Opened {
    MixerLibrary functions;
    std::string error; // empty: opened
};

Opened openMixer() {
    Opened out;
    void* library = SDL_LoadObject(MIXER_FILE);
    if (!library) {
        out.error = std::string("cannot open ") + MIXER_FILE + ": " + SDL_GetError();
        return out;
    }
    MixerLibrary& f = out.functions;
    std::string& e = out.error;
    // The chain stops at the first missing function, so the error names that one and the fields
    // after it stay null.
    const bool all =
        resolve(library, "Mix_Init", f.init, e) && resolve(library, "Mix_Quit", f.quit, e) &&
        resolve(library, "Mix_OpenAudio", f.openAudio, e) &&
        resolve(library, "Mix_CloseAudio", f.closeAudio, e) &&
        resolve(library, "Mix_QuerySpec", f.querySpec, e) &&
        resolve(library, "Mix_ChannelFinished", f.channelFinished, e) &&
        resolve(library, "Mix_AllocateChannels", f.allocateChannels, e) &&
        resolve(library, "Mix_HaltChannel", f.haltChannel, e) &&
        resolve(library, "Mix_LoadWAV", f.loadWav, e) && resolve(library, "Mix_FreeChunk", f.freeChunk, e) &&
        resolve(library, "Mix_Playing", f.playing, e) && resolve(library, "Mix_Volume", f.volume, e) &&
        resolve(library, "Mix_PlayChannel", f.playChannel, e);
    // Pointers resolved before the failure are dead after this, but open() hands out no table when
    // an error is set.
    if (!all) SDL_UnloadObject(library); // nothing of it was called
    return out;
}

#if defined(__linux__)
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void SDLCALL ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

std::atomic<bool> g_tried{false};

} // namespace

const MixerLibrary* MixerLibrary::open(std::string& error) {
    // Set before the attempt, so a failed load counts as tried too.
    g_tried = true;
    // Initialised once, even with several threads calling. After a success the library is not
    // unloaded, which keeps the pointers valid.
    static const Opened opened = openMixer();
    error = opened.error;
    return opened.error.empty() ? &opened.functions : nullptr;
}

bool MixerLibrary::triedToOpen() {
    return g_tried;
}

void quietAlsaMessages() {
#if defined(__linux__)
    static const bool done = [] {
        void* alsa = SDL_LoadObject("libasound.so.2");
        if (!alsa) return false;
        using SetHandler = int (*)(AlsaErrorHandler);
        auto set = reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
        if (set) set(ignoreAlsa);
        return set != nullptr; // kept open: the handler is ours for the rest of the process
    }();
    (void)done;
#endif
}

} // namespace tav
