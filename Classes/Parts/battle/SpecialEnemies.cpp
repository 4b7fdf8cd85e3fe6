/*
 * Picks the class for an enemy id and defines the enemies that depart from the plain one in their
 * waits, their blows or their looks. They work by overriding: the base class's init and runAttack
 * run first, and the extra glow or hammer is laid on top. In Enemy2013ObjectSprite the attack
 * count links the parts: getDelayTime looks one attack ahead, runAttack arms the power blow, and
 * onRunAttackBegan spends it.
 */
#include "Classes/Parts/battle/SpecialEnemies.h"

#include "Classes/Data/Ids.h"
#include "Classes/Utils/Utils.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

/// The glow or the hammer.
constexpr int kPropTag = 201;

constexpr Color kRed{255, 0, 0};
constexpr int kPowerWave = 2;
constexpr float kPowerStrength = 999;
constexpr float kPowerDelay = 0.8f;
constexpr float kSquashTime = 0.3f;

/// What the wait at agility 0 exceeds the shortest by, drawn anew for every wait: 2.5 to 4.5 seconds.
float variedSlowness() {
    return Utils::getRandom(25, 45) * 0.1f;
}

}  // namespace

EnemyObjectSprite* EnemyObjectSprite::create(int id) {
    switch (id) {
        case EnemyId::kKeepGuardian: return make<Enemy2012ObjectSprite>(id);
        case EnemyId::kTrueShape:
        case EnemyId::kPassageLord: return make<Enemy2013ObjectSprite>(id);
        case EnemyId::kShadow: return make<Enemy10313ObjectSprite>(id);
        default: return make<EnemyObjectSprite>(id);
    }
}

float Enemy2012ObjectSprite::getDelayTime() const {
    return getDelayFor(variedSlowness());
}

float Enemy10313ObjectSprite::getDelayTime() const {
    return getDelayFor(variedSlowness());
}

bool Enemy2013ObjectSprite::init(int id) {
    if (!EnemyObjectSprite::init(id)) return false;
    const Size size = getBoundingBox().size;
    _glow = addChild(Sprite::create("game_player_eff_charge.png"), kPropTag, kPropTag);
    _glow->setPosition({size.width / 2 - 8, size.height / 2 - 10});
    _glow->setColor(kRed);
    _glow->setVisible(false);
    return true;
}

// With bursts of two a round is six attacks, so 1, 7 and 13 open one.
bool Enemy2013ObjectSprite::opensRound(std::int64_t attackNumber) const {
    return attackNumber % (3 * getBurstLength()) == 1;
}

float Enemy2013ObjectSprite::getDelayTime() const {
    // The count plus 1 is the attack being waited for; one that opens a round comes after the
    // short fixed delay.
    return opensRound(getAttackCount() + 1) ? kPowerDelay : getDelayFor(Utils::getRandom(35, 45) * 0.1f);
}

void Enemy2013ObjectSprite::runAttack() {
    EnemyObjectSprite::runAttack();
    // The base call has counted this attack already. Attack 1 opens a round too but stays plain,
    // so with bursts of two the first power blow is attack 7.
    if (getAttackCount() < 2 || !opensRound(getAttackCount())) return;

    _isPower = true;
    _glow->stopAllActions();
    _glow->setOpacity(0);
    _glow->setScale(6);
    _glow->setVisible(true);
    _glow->runAction(act::sequence({act::call([this] { onReadyPower(); }),
                                    act::spawn({act::scaleTo(kSquashTime, 0), act::fadeTo(kSquashTime, 255)}),
                                    act::call([this] { onAttackPower(); })}));
    setColor(kWhite);
    runAction(act::sequence({act::tintTo(kSquashTime, kRed), act::tintTo(0, kWhite)}));
}

void Enemy2013ObjectSprite::onRunAttackBegan() {
    // Clears the flag as it reads it, so one arming gives one power blow.
    if (std::exchange(_isPower, false)) return strike(kPowerWave, kPowerStrength);
    EnemyObjectSprite::onRunAttackBegan();
}

bool Enemy10313ObjectSprite::init(int id) {
    if (!EnemyObjectSprite::init(id)) return false;
    _hammer = addChild(Sprite::create("game_enemy_103_11_hammer.png"), -1, kPropTag);
    onReadyHammer();
    return true;
}

void Enemy10313ObjectSprite::runAttack() {
    EnemyObjectSprite::runAttack();
    // An unfinished swing would otherwise still run its callbacks and throw the new one's hammer
    // back to rest.
    _hammer->stopAllActions();
    _hammer->runAction(
        act::sequence({act::delay(0.1f), act::call([this] { onAttackHammer(); }), act::rotateTo(0.2f, -90),
                       act::delay(0.1f), act::call([this] { onReadyHammer(); })}));
}

void Enemy10313ObjectSprite::onReadyHammer() {
    _hammer->setPosition({7, 2});
    _hammer->setRotation(-45);
}

void Enemy10313ObjectSprite::onAttackHammer() {
    _hammer->setPosition({7, 6});
    _hammer->setRotation(30);
}
