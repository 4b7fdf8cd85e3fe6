/*
 * Turns sound ids into file names and passes them to the platform's audio player. Music and
 * effects are looked up in separate lists that a derived class fills, and the player's sound
 * setting is asked at each start. Two marks remember which side paused the music, so that a resume
 * acts only for the side that did.
 */
#include "Classes/Managers/ZQVSoundBaseManager.h"

#include <algorithm>

#include "Classes/Data/AppData.h"
#include "engine/platform/Platform.h"

namespace {

engine::Audio& audio() {
    return *engine::platform().audio;
}

ZQVSoundEntity* findById(const engine::RefVector<ZQVSoundEntity>& entities, int id) {
    const auto found = std::ranges::find(entities, id, &ZQVSoundEntity::soundId);
    return found == entities.end() ? nullptr : found->get();
}

}  // namespace

void ZQVSoundBaseManager::playBgm(int id) {
    const ZQVSoundEntity* entity = getSoundBgmEntity(id);
    // Leaving before the id is recorded matters: a piece that was not started must not pass for
    // the current one when a screen asks.
    if (!entity || !AppData::sharedInstance()->getIsSound()) return;
    _currentBgmId = id;
    // An earlier piece may have been turned down, and the volume belongs to the player, not to the
    // piece.
    setBgmVolume(1);
    audio().playMusic(entity->fileName, true);
}

void ZQVSoundBaseManager::stopBgm() {
    if (isPlayBgm()) audio().stopMusic();
    // Both marks are dropped so that a later resume does not call back music that was stopped on
    // purpose.
    _isBgmPaused = false;
    _isHomePaused = false;
    _currentBgmId = kNoBgm;
}

bool ZQVSoundBaseManager::isPlayBgm() const {
    return audio().isMusicPlaying();
}

void ZQVSoundBaseManager::pauseBgm() {
    pause(_isBgmPaused);
    // A tap on the sound switch can arrive just after the app has left the screen. Coming back must not undo it.
    if (std::exchange(_isHomePaused, false)) _isBgmPaused = true;
}

void ZQVSoundBaseManager::pause(bool& mark) {
    // The mark is set only by a call that really paused something; with no music playing, the
    // matching resume does nothing.
    if (!audio().isMusicPlaying()) return;
    audio().pauseMusic();
    mark = true;
}

void ZQVSoundBaseManager::resume(bool& mark) {
    // The exchange clears the mark as it reads it, so a second resume in a row has no effect.
    if (std::exchange(mark, false)) audio().resumeMusic();
}

void ZQVSoundBaseManager::playEff(int id) {
    const ZQVSoundEntity* entity = getSoundEntity(id);
    if (entity && AppData::sharedInstance()->getIsSound()) audio().playEffect(entity->fileName);
}

void ZQVSoundBaseManager::preloadSound() {
    for (const ZQVSoundEntity* entity : _effectEntities) audio().preloadEffect(entity->fileName);
    for (const ZQVSoundEntity* entity : _bgmEntities) audio().preloadMusic(entity->fileName);
}

void ZQVSoundBaseManager::unloadSounds() {
    for (const ZQVSoundEntity* entity : _effectEntities) audio().unloadEffect(entity->fileName);
}

ZQVSoundEntity* ZQVSoundBaseManager::getSoundEntity(int id) const {
    return findById(_effectEntities, id);
}

ZQVSoundEntity* ZQVSoundBaseManager::getSoundBgmEntity(int id) const {
    return findById(_bgmEntities, id);
}

void ZQVSoundBaseManager::setEffVolume(float volume) {
    audio().setEffectsVolume(volume);
}

void ZQVSoundBaseManager::setBgmVolume(float volume) {
    audio().setMusicVolume(volume);
}
