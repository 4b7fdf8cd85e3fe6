/*
 * Plays music and effects through SDL_mixer, or hands out the silent `Audio` when no sound device
 * opens, so the caller gets a usable object either way. Two caches load a file at its first use
 * and keep it; preloading merely fills them ahead of time. Sounds must be freed while the mixer is
 * still open, which sets the order in the destructor.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, one buffer lasts about 23 ms. A larger one would delay effects more;
// a smaller one leaves less time to fill it.
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;

/// Sounds of one kind by file name. A file that fails to load is remembered as null, so it is logged once.
template <class Sound, Sound* (*load)(const char*), void (*unload)(Sound*)>
class SoundCache {
public:
    Sound* get(const std::string& file) {
        // The null goes in before loading, so a failure stays on record and later calls return
        // null without touching the disk. Only `erase` or `clear` lets the file be tried again.
        const auto [entry, isNew] = _sounds.try_emplace(file, nullptr, unload);
        if (!isNew) return entry->second.get();

        const std::string path = files::fullPath(file);
        if (!files::exists(path)) {
            reportMissing(file);
            return nullptr;
        }
        entry->second.reset(load(path.c_str()));
        if (!entry->second) log("Cannot read %s: %s", file, Mix_GetError());
        return entry->second.get();
    }
    void erase(const std::string& file) { _sounds.erase(file); }
    void clear() { _sounds.clear(); }

private:
    std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>> _sounds;
};

/// Mix_LoadWAV would leave the file open when it does not recognise what is in it.
Mix_Chunk* loadEffect(const char* path) {
    // The pointer closes the file on return, so the loader is told not to. The effect is fully in
    // memory by then.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(SDL_RWFromFile(path, "rb"), SDL_RWclose);
    return file ? Mix_LoadWAV_RW(file.get(), /*freesrc=*/0) : nullptr;
}

// Half volume gives 64 of the mixer's 128. Values outside 0 to 1 are clamped, which matters as
// SDL_mixer takes a negative volume as a mere query.
int toMixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

class MixerAudio final : public Audio {
public:
    ~MixerAudio() override {
        // Members would be destroyed only after this body, when the mixer is already closed, so
        // the caches are emptied by hand first.
        _music.clear();
        _effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(const std::string& file) override { _music.get(file); }
    void playMusic(const std::string& file, bool loop) override {
        stopMusic();
        // -1 repeats until stopped, and 1 plays once. If the file cannot be loaded, the old piece
        // has stopped all the same and silence follows.
        if (Mix_Music* music = _music.get(file)) Mix_PlayMusic(music, loop ? -1 : 1);
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    // SDL_mixer counts a paused piece as playing, hence the second question.
    bool isMusicPlaying() const override { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(toMixerVolume(volume)); }

    void preloadEffect(const std::string& file) override { _effects.get(file); }
    // Freeing an effect also cuts it off on channels that are still playing it.
    void unloadEffect(const std::string& file) override { _effects.erase(file); }
    void playEffect(const std::string& file) override {
        Mix_Chunk* effect = _effects.get(file);
        // With every channel busy, the oldest sound makes room.
        if (effect && Mix_PlayChannel(-1, effect, 0) < 0) Mix_PlayChannel(Mix_GroupOldest(-1), effect, 0);
    }
    void setEffectsVolume(float volume) override { Mix_Volume(-1, toMixerVolume(volume)); }

private:
    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> _music;
    SoundCache<Mix_Chunk, loadEffect, Mix_FreeChunk> _effects;
};

}  // namespace

std::shared_ptr<Audio> openMixerAudio() {
    // The mixer is opened only if SDL's audio started. Both report through SDL's error text, so
    // one message serves either failure.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        log("Playing without sound: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_shared<Audio>();
    }
    // SDL_mixer starts with 8 channels, so more are asked for before any effect plays.
    Mix_AllocateChannels(kEffectChannels);
    return std::make_shared<MixerAudio>();
}

}  // namespace engine
