#pragma once

#include "Classes/Entities/ZQVSoundEntity.h"

/// Plays music and effects by id, and stays silent while the player has the sound off. Unknown ids are ignored.
class ZQVSoundBaseManager {
public:
    void playBgm(int id);
    void stopBgm();
    bool isPlayBgm() const;
    /// Whether this is the piece started last, so that a screen need not start its music over.
    bool isPlayBgmId(int id) const { return _currentBgmId == id; }

    // Two separate pauses, the screens' and the background's: each resumes only what it paused itself.
    void pauseBgm();
    void resumeBgm() { resume(_isBgmPaused); }
    void pauseAudioForHome() { pause(_isHomePaused); }
    void resumeAudioForHome() { resume(_isHomePaused); }

    void playEff(int id);

    void preloadSound();
    /// Only the effects; the music stays loaded.
    void unloadSounds();
    ZQVSoundEntity* getSoundEntity(int id) const;
    ZQVSoundEntity* getSoundBgmEntity(int id) const;
    void setEffVolume(float volume);
    void setBgmVolume(float volume);

protected:
    engine::RefVector<ZQVSoundEntity> _effectEntities;
    engine::RefVector<ZQVSoundEntity> _bgmEntities;

private:
    static constexpr int kNoBgm = -1;

    static void pause(bool& mark);
    static void resume(bool& mark);

    bool _isBgmPaused = false;
    bool _isHomePaused = false;
    int _currentBgmId = kNoBgm;
};
