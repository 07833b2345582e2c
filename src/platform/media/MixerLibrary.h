#pragma once
// SDL_mixer, opened when sound first starts instead of by the program loader: a game that never plays sound
// (muted, or without an audio device) then maps neither it nor what it brings in (its codecs, a synthesizer
// and the toolkits under it: about 3 MB of a desktop run's memory).
#include <SDL_mixer.h>

#include <string>

namespace tav {

/// The SDL_mixer functions the mixer backend calls, resolved from the library once it is open.
struct MixerLibrary {
    decltype(&::Mix_Init) init = nullptr;
    decltype(&::Mix_Quit) quit = nullptr;
    decltype(&::Mix_OpenAudio) openAudio = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_QuerySpec) querySpec = nullptr;
    decltype(&::Mix_ChannelFinished) channelFinished = nullptr;
    decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;
    decltype(&::Mix_LoadWAV) loadWav = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    decltype(&::Mix_Playing) playing = nullptr;
    decltype(&::Mix_Volume) volume = nullptr;
    decltype(&::Mix_PlayChannel) playChannel = nullptr;

    /// The library, opened and resolved on the first call and kept for the rest of the process (its audio
    /// thread may outlive every sound system). Nullptr, with the reason in `error`, when it cannot be opened
    /// or lacks a function; later calls give the same answer.
    static const MixerLibrary* open(std::string& error);
    /// Whether open() has been called in this process: until then nothing of ours has mapped the library.
    static bool triedToOpen();
};

/// Drops ALSA's own messages to stderr (the game's debug log says what a player needs when there is no
/// sound card). Does nothing where ALSA is not there; ALSA too is opened only here.
void quietAlsaMessages();

} // namespace tav
