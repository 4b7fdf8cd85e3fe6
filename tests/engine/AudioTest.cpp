/*
 * Checks sound output through SDL drivers chosen by environment variable, so no sound card is
 * needed. The variables are set before openMixerAudio, so that the device opens with them. The
 * results are then read from a captured file, from isMusicPlaying or from the fixture's log.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/MixerAudio.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Sound = Stage;

/// Waits for SDL's "disk" driver, which writes what would be heard to a file, to write something other than silence.
bool becomesAudible(const std::string& capture) {
    // 3000 tries 10 ms apart allow at least 30 seconds; a capture that does not exist yet reads as
    // empty and counts as silence.
    for (int tries = 0; tries < 3000; ++tries) {
        if (files::read(capture).value_or("").find_first_not_of('\0') != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST_F(Sound, MusicAndEffectsReachTheDevice) {
    files::setAssetFolder(BRONTELS_ASSETS);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    // A capture file and a newly opened device for each pass keep the music from passing for the
    // effect.
    for (const bool isMusic : {true, false}) {
        const std::string capture = _assets.path() + (isMusic ? "music.raw" : "effect.raw");
        setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
        const auto audio = openMixerAudio();
        isMusic ? audio->playMusic("mode_bgm.mp3", true) : audio->playEffect("game_levelup.mp3");
        EXPECT_TRUE(becomesAudible(capture));
        audio->pauseMusic();
        EXPECT_FALSE(audio->isMusicPlaying());
        audio->resumeMusic();
        // No music was started in the effect's pass, so resuming must not make this true.
        EXPECT_EQ(audio->isMusicPlaying(), isMusic);
    }
}

TEST_F(Sound, MissingAndDamagedFilesAreLoggedOnceAndPlayAsNothing) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    _assets.write("damaged.mp3", "not sound");
    const auto audio = openMixerAudio();
    // The second round repeats both requests and must add nothing to the log.
    for (int i = 0; i < 2; ++i) {
        audio->playMusic("absent.mp3", true);
        audio->playEffect("damaged.mp3");
    }
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_THAT(_log.missing, ElementsAre("absent.mp3"));
    EXPECT_THAT(_log.lines, ElementsAre(HasSubstr("damaged.mp3")));
}

TEST_F(Sound, WithoutADeviceTheGameCarriesOnSilently) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    const auto audio = openMixerAudio();
    audio->playMusic("mode_bgm.mp3", true);
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_THAT(_log.lines, ElementsAre(HasSubstr("without sound")));
}

}  // namespace
}  // namespace engine
