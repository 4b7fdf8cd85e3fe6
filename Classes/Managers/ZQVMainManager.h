/*
 * Gives callers one short path to the game manager and the sound manager, each created on first
 * use.
 */
#pragma once

#include "Classes/Managers/ZQVGameManager.h"
#include "Classes/Managers/ZQVSoundManager.h"

/// The way to the two managers.
class ZQVMainManager {
public:
    ZQVMainManager() = delete;

    static ZQVGameManager* getGameManager() { return ZQVGameManager::sharedInstance(); }
    static ZQVSoundManager* getSoundManager() { return ZQVSoundManager::sharedInstance(); }
};
