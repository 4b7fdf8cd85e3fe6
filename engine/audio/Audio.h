#pragma once

#include <string>

namespace engine {

/// One piece of music at a time and any number of effects, each named by its asset file.
/// This base is itself a back end: the silent one.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadMusic(const std::string& /*file*/) {}
    /// Replaces whatever piece was playing.
    virtual void playMusic(const std::string& /*file*/, bool /*loop*/) {}
    virtual void stopMusic() {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    /// A paused piece is not playing.
    virtual bool isMusicPlaying() const { return false; }
    /// From 0 to 1.
    virtual void setMusicVolume(float /*volume*/) {}

    virtual void preloadEffect(const std::string& /*file*/) {}
    virtual void unloadEffect(const std::string& /*file*/) {}
    virtual void playEffect(const std::string& /*file*/) {}
    virtual void setEffectsVolume(float /*volume*/) {}
};

}  // namespace engine
