#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace drive {

/// Something that the game did to the world outside it.
struct Event {
    /// "log", "assertion" or "missing" with a text; "music" or "effect" with a file; "java" with a method.
    std::string kind;
    std::string text;
    std::vector<engine::JavaArgument> arguments{};  ///< Of a Java call.

    bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Event& event);

/// Stands in for the Java side and the sound card, listens to the log, and notes in one list what all three are told.
class Recorder final : public engine::JavaSide, public engine::Audio {
public:
    Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() override;

    /// Since the launch, oldest first.
    const std::vector<Event>& events() const { return _events; }
    /// What a Java method returns from now on; it is 0 unless set.
    void setJavaResult(const std::string& method, int result) { _javaResults[method] = result; }
    float musicVolume() const { return _musicVolume; }
    /// The piece that is playing or paused; empty when there is none.
    const std::string& music() const { return _music; }

    int callStatic(const engine::JavaCall& call) override;

    void preloadMusic(const std::string& file) override { isPlayable(file); }
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override { _music.clear(); }
    void pauseMusic() override { _isMusicPaused = true; }
    void resumeMusic() override { _isMusicPaused = false; }
    bool isMusicPlaying() const override { return !_music.empty() && !_isMusicPaused; }
    void setMusicVolume(float volume) override { _musicVolume = volume; }
    void preloadEffect(const std::string& file) override { isPlayable(file); }
    void playEffect(const std::string& file) override;

private:
    /// Reports a sound without a file as missing, as a real back end would.
    bool isPlayable(const std::string& file);

    std::vector<Event> _events;
    std::map<std::string, int> _javaResults;
    std::map<std::string, bool> _soundExists;
    std::string _music;
    bool _isMusicPaused = false;
    float _musicVolume = 1;
};

}  // namespace drive
