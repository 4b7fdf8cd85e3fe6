/*
 * Names the music and the effects by number and declares the one manager that plays them. The two
 * numberings overlap, as 0 is both kBgmStandard and kEffMsg, so an id means something only
 * together with the call it is given to.
 */
#pragma once

#include "Classes/Managers/ZQVSoundBaseManager.h"

enum BgmId {
    kBgmStandard = 0,
    kBgmStandard2 = 1,
    kBgmBoss = 2,
    kBgmBoss2 = 3,
    kBgmTraining = 4,
    kBgmMode = 5,
    kBgmScenario = 6,
};

enum EffectId {
    kEffMsg = 0,
    kEffTimeup = 1,
    kEffSelect = 2,
    kEffCancel = 3,
    kEffSkill = 4,
    kEffEquip = 5,
    kEffWear = 6,
    kEffShelf = 7,
    kEffPlayerAttack = 8,
    kEffPlayerAttackToy = 9,
    kEffPlayerDamage = 10,
    kEffEnemyDie = 11,
    kEffBlockDie = 12,
    kEffLevelup = 13,
    kEffScenarioEnd = 14,
    kEffSwordKill = 15,
};

/// The game's own sounds.
class ZQVSoundManager final : public ZQVSoundBaseManager {
public:
    static ZQVSoundManager* sharedInstance();

private:
    ZQVSoundManager();
};
