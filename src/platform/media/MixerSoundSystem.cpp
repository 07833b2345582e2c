/*
 * Plays sounds on SDL_mixer channels, or passes the same calls to a simulated timekeeper when no
 * device can be had. The first call that needs the device settles which, and the object does not
 * try again. A started playback is entered in `playing`; when its channel finishes, a callback
 * queues the channel with its owner, and collectEnded() checks that pair against channelOwner
 * before reporting the end. The callback may run on the audio thread, so it touches only the
 * EndQueue, while the other tables belong to the game thread.
 */
#include "platform/media/MixerSoundSystem.h"

#include "BuildSettings.h"
#include "platform/Runtime.h"
#include "platform/io/DebugLog.h"
#include "platform/media/MixerLibrary.h"
#include "platform/media/SimulatedPlaybacks.h"
#include "platform/media/SoundFile.h"

#include <SDL.h>

#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace tav {

namespace {

constexpr int FIRST_CHANNELS = 16;
constexpr int MAX_CHANNELS = 256;

// SDL_mixer reports finished channels through a plain function, from its audio thread (natural ends) or
// from inside Mix_HaltChannel. Each entry carries the playback that owned the channel when it finished,
// so an end that is collected after the channel was reused cannot be taken for the new playback's end.
struct EndQueue {
    std::mutex mutex;
    std::vector<std::pair<int, PlaybackId>> ended;
    // Atomic because the game thread writes an entry while the audio thread may read it. Releasing
    // a channel leaves its entry alone, so the callback from the halt still names the stopped
    // playback.
    std::array<std::atomic<PlaybackId>, MAX_CHANNELS> owner{};
};

EndQueue& endQueue() {
    static EndQueue* const queue = new EndQueue; // never destroyed: the audio thread may outlive statics
    return *queue;
}

// SDL_mixer forbids calling its functions from this callback, so it only records the end for
// collectEnded() to handle later.
void SDLCALL channelFinished(int channel) {
    if (channel < 0 || channel >= MAX_CHANNELS) return;
    EndQueue& q = endQueue();
    const PlaybackId id = q.owner[static_cast<std::size_t>(channel)].load();
    std::lock_guard lock(q.mutex);
    q.ended.emplace_back(channel, id);
}

bool g_deviceTaken = false; // SDL_mixer has one device; only one system may hold it

// Scales a volume of 0 to 1 to the mixer's 0 to 128: 0.5 gives 64.
int mixVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

struct MixerSoundSystem::Impl {
    explicit Impl(std::string dir) : assetsDir(std::move(dir)), fallback(assetsDir) {}

    enum class State { Closed, Open, Silent };
    struct Playing {
        int channel = -1; ///< -1: started at or past the end, so it ends without a channel
        // The channel reads this chunk for as long as it plays, so it must not be freed before the
        // channel is halted or has finished.
        std::unique_ptr<Mix_Chunk> slice;
        PlaybackTiming timing;
    };

    std::string assetsDir;
    State state = State::Closed;
    const MixerLibrary* mix = nullptr; // set while open
    SimulatedPlaybacks fallback;
    int frequency = 0;
    int frameBytes = 0;
    std::unordered_map<std::string, Mix_Chunk*> chunks; // null: could not be loaded (logged once)
    std::unordered_map<PlaybackId, Playing> playing;
    std::vector<PlaybackId> channelOwner; // game thread's view: 0 for a free channel
    // Playbacks that got no channel and so trigger no callback; their ends wait here for the next
    // collectEnded().
    std::vector<PlaybackId> endedAtOnce;

    bool open() {
        if (state != State::Closed) return state == State::Open;
        // Set before the first step that can fail, so every early return leaves the object silent
        // and later calls neither retry nor log again.
        state = State::Silent;
        if (g_deviceTaken) {
            reportFailure(Severity::Error, "sound",
                          "the audio device is in use by another sound system; playing without sound");
            return false;
        }
        std::string whyNot;
        const MixerLibrary* library = MixerLibrary::open(whyNot);
        if (!library) {
            reportFailure(Severity::Error, "sound", whyNot + "; playing without sound");
            return false;
        }
        mix = library;
        quietAlsaMessages();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            reportFailure(Severity::Error, "sound",
                          std::string("no audio device (SDL: ") + SDL_GetError() +
                              "); playing without sound");
            return false;
        }
        mix->init(MIX_INIT_OGG);
        if (mix->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            reportFailure(Severity::Error, "sound",
                          std::string("no audio device (SDL: ") + SDL_GetError() +
                              "); playing without sound");
            mix->quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Uint16 format = 0;
        int outChannels = 0;
        mix->querySpec(&frequency, &format, &outChannels);
        // Bytes for one sample on all output channels: 16-bit stereo gives 16 / 8 * 2 = 4. Loaded
        // chunks are converted to the device format, so their byte lengths count in this unit.
        frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * outChannels;
        // Both values are divisors later on, so zero must not get through.
        if (frequency <= 0 || frameBytes <= 0) {
            reportFailure(Severity::Error, "sound",
                          "the audio device reports no usable format; playing without sound");
            close();
            return false;
        }
        EndQueue& q = endQueue();
        // The queue is shared by the whole process and may hold entries from an earlier system. It
        // is emptied before the callback is registered.
        for (auto& owner : q.owner)
            owner.store(0);
        {
            std::lock_guard lock(q.mutex);
            q.ended.clear();
        }
        mix->channelFinished(channelFinished);
        mix->allocateChannels(FIRST_CHANNELS);
        channelOwner.assign(FIRST_CHANNELS, 0);
        g_deviceTaken = true;
        state = State::Open;
        return true;
    }

    // The order matters: the callback goes first so that halting queues nothing, channels stop
    // before their slices are freed, and the loaded chunks go after the slices that point into
    // them. The library calls need the device, so it closes last.
    void close() {
        mix->channelFinished(nullptr);
        mix->haltChannel(-1);
        playing.clear(); // the slices, now that no channel reads them
        for (auto& [name, chunk] : chunks)
            if (chunk) mix->freeChunk(chunk);
        chunks.clear();
        mix->closeAudio();
        mix->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // While open() is still failing the state is Silent and the flag was not taken here, so it
        // is left alone.
        if (state == State::Open) g_deviceTaken = false;
        state = State::Silent;
    }

    Mix_Chunk* chunk(const std::string& name) {
        if (auto it = chunks.find(name); it != chunks.end()) return it->second;
        Mix_Chunk* loaded = nullptr;
        const std::string file = findSoundFile(assetsDir, name);
        if (file.empty()) {
            reportFailure(Severity::Error, "sound", missingSoundMessage(assetsDir, name));
        } else if (loaded = mix->loadWav(file.c_str()); !loaded) {
            reportFailure(Severity::Error, "sound",
                          "cannot read the sound file " + file + ": " + SDL_GetError());
        }
        chunks.emplace(name, loaded);
        return loaded;
    }

    double lengthOf(const Mix_Chunk& c) const {
        // The integer division counts whole frames: 176400 bytes at 4 bytes a frame are 44100
        // frames, which is 1000 ms at 44100 Hz.
        return static_cast<double>(c.alen / static_cast<Uint32>(frameBytes)) * 1000.0 / frequency;
    }

    // A channel counts as free only when it has no owner and the mixer is not playing it, so one
    // that has finished is not reused until collectEnded() has taken its end. When none is free
    // the count doubles, from 16 up to 256, and the first new channel is returned: 16 after the
    // first growth. Gives -1 at the limit.
    int freeChannel() {
        for (std::size_t i = 0; i < channelOwner.size(); ++i)
            if (channelOwner[i] == 0 && !mix->playing(static_cast<int>(i))) return static_cast<int>(i);
        const int have = static_cast<int>(channelOwner.size());
        if (have >= MAX_CHANNELS) return -1;
        const int want = std::min(MAX_CHANNELS, have * 2);
        if (mix->allocateChannels(want) < want) return -1;
        channelOwner.resize(static_cast<std::size_t>(want), 0);
        return have;
    }

    void releaseChannel(int channel) {
        channelOwner[static_cast<std::size_t>(channel)] = 0;
        mix->haltChannel(channel); // its finished entry names this playback, which no channel owns any more
    }
};

MixerSoundSystem::MixerSoundSystem(std::string assetsDir)
    : _impl(std::make_unique<Impl>(assetsDir.empty() ? std::string(settings::ASSET_DIR)
                                                     : std::move(assetsDir))) {}

MixerSoundSystem::~MixerSoundSystem() {
    // Only an open system holds anything to give back; a failed open() has already undone its own
    // steps.
    if (_impl->state == Impl::State::Open) _impl->close();
}

bool MixerSoundSystem::openDevice() {
    return _impl->open();
}

bool MixerSoundSystem::libraryOpened() {
    return MixerLibrary::triedToOpen();
}

int MixerSoundSystem::channelCount() const {
    return static_cast<int>(_impl->channelOwner.size());
}

double MixerSoundSystem::soundLength(const std::string& name) {
    if (!_impl->open()) return _impl->fallback.length(name).value_or(0);
    Mix_Chunk* c = _impl->chunk(name);
    return c ? _impl->lengthOf(*c) : 0;
}

// True means that an end will be collected later unless the playback is stopped, even if nothing
// is heard; false means that nothing was started.
bool MixerSoundSystem::startPlayback(PlaybackId id, const PlayRequest& request) {
    Impl& m = *_impl;
    if (!m.open()) return m.fallback.start(id, request, getTimer());
    Mix_Chunk* base = m.chunk(request.name);
    if (!base) return false;

    Impl::Playing p;
    p.timing = PlaybackTiming{m.lengthOf(*base), request.startMs, request.loops, getTimer()};
    const auto frames = static_cast<Uint32>(request.startMs * m.frequency / 1000.0);
    // Starting at 500 ms with 44100 Hz and 4-byte frames gives frame 22050 and offset 88200.
    // Counting in whole frames keeps the sample data aligned, and capping before the
    // multiplication keeps the offset within the chunk.
    const Uint32 offset =
        std::min(frames, base->alen / static_cast<Uint32>(m.frameBytes)) * static_cast<Uint32>(m.frameBytes);
    // Also true for an empty sound, where both sides are 0.
    if (offset >= base->alen) {
        m.endedAtOnce.push_back(id);
        m.playing.emplace(id, std::move(p));
        return true;
    }
    const int channel = m.freeChannel();
    if (channel < 0) {
        reportFailure(Severity::Warning, "sound",
                      "more than " + std::to_string(MAX_CHANNELS) + " sounds at once; " +
                          inQuotes(request.name) + " stays silent");
        return false;
    }
    // A playback from a later start is a chunk over the tail of the loaded samples (not owning them), so
    // that loops go back to the start position as well.
    p.slice =
        std::make_unique<Mix_Chunk>(Mix_Chunk{0, base->abuf + offset, base->alen - offset, base->volume});
    p.channel = channel;
    const auto slot = static_cast<std::size_t>(channel);
    m.mix->volume(channel, mixVolume(request.volume));
    // Must be stored before the channel starts: a very short sound can finish before playChannel
    // returns, and the callback would then read the previous owner.
    endQueue().owner[slot].store(id);
    m.channelOwner[slot] = id;
    // The mixer takes -1 as endless and any other count as repeats after the first pass, so 0
    // plays once and 2 plays three times.
    const int loops = request.loops >= LOOP_FOREVER ? -1 : request.loops;
    if (m.mix->playChannel(channel, p.slice.get(), loops) < 0) {
        reportFailure(Severity::Error, "sound",
                      "cannot play " + inQuotes(request.name) + ": " + SDL_GetError());
        m.channelOwner[slot] = 0;
        return false;
    }
    // Moving the entry moves only the pointer to the slice; the chunk the channel is reading keeps
    // its address.
    m.playing.emplace(id, std::move(p));
    return true;
}

void MixerSoundSystem::setPlaybackVolume(PlaybackId id, double volume) {
    if (_impl->state != Impl::State::Open) return;
    auto it = _impl->playing.find(id);
    if (it != _impl->playing.end() && it->second.channel >= 0)
        _impl->mix->volume(it->second.channel, mixVolume(volume));
}

double MixerSoundSystem::playbackPosition(PlaybackId id) {
    if (_impl->state != Impl::State::Open) return _impl->fallback.position(id, getTimer());
    auto it = _impl->playing.find(id);
    return it == _impl->playing.end() ? 0 : it->second.timing.positionAt(getTimer());
}

void MixerSoundSystem::stopPlayback(PlaybackId id) {
    Impl& m = *_impl;
    if (m.state != Impl::State::Open) return m.fallback.stop(id);
    auto it = m.playing.find(id);
    if (it == m.playing.end()) return;
    // Halted before the entry is erased, since erasing frees the slice the channel reads.
    if (it->second.channel >= 0) m.releaseChannel(it->second.channel);
    // A playback that ended at once but was stopped before collection must not be reported as
    // ended.
    std::erase(m.endedAtOnce, id);
    m.playing.erase(it);
}

void MixerSoundSystem::stopAllPlaybacks() {
    Impl& m = *_impl;
    if (m.state != Impl::State::Open) return m.fallback.stopAll();
    // With no owners left, collectEnded() skips the finished entries that the halt below queues.
    std::fill(m.channelOwner.begin(), m.channelOwner.end(), 0);
    m.mix->haltChannel(-1);
    m.playing.clear();
    m.endedAtOnce.clear();
}

// Appends to `ended` without clearing it. Playbacks that never had a channel come first, then the
// finished channels in the order they were queued.
void MixerSoundSystem::collectEnded(std::vector<PlaybackId>& ended) {
    Impl& m = *_impl;
    if (m.state != Impl::State::Open) return m.fallback.collectEnded(getTimer(), ended);
    for (PlaybackId id : m.endedAtOnce) {
        m.playing.erase(id);
        ended.push_back(id);
    }
    m.endedAtOnce.clear();
    std::vector<std::pair<int, PlaybackId>> finished;
    {
        EndQueue& q = endQueue();
        std::lock_guard lock(q.mutex);
        // Swapping keeps the lock short, so the audio thread hardly waits, and the entries are
        // then handled without it.
        finished.swap(q.ended);
    }
    for (const auto& [channel, id] : finished) {
        const auto slot = static_cast<std::size_t>(channel);
        // If channel 3 finished for playback 7 but now belongs to playback 9, the owner differs
        // and the entry is dropped, so 9 plays on.
        if (id == 0 || slot >= m.channelOwner.size() || m.channelOwner[slot] != id) continue; // stopped
        // Only now can freeChannel() hand the channel out again.
        m.channelOwner[slot] = 0;
        m.playing.erase(id);
        ended.push_back(id);
    }
}

} // namespace tav
