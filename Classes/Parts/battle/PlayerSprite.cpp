// The hero's stats, his walk, his swing and the hits he takes.

#include "Classes/Parts/battle/PlayerSprite.h"

#include <algorithm>
#include <cmath>

#include "Classes/Data/AppData.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"

using namespace engine;

namespace {

constexpr int kHammerTag = 6;

constexpr float kTopSpeed = 40;        // Dots a second.
constexpr float kAcceleration = 512;   // Dots a second, each second.
constexpr float kFullHealTime = 90;    // Seconds in which a heal of 255 restores 9,999 hit points.
constexpr float kWaveInterval = 0.1f;  // Seconds between the waves of one swing.

constexpr Vec2 kRaisedHand{7, 6};
constexpr float kRaisedAngle = -30;
// The swing turns the hammer through 120 degrees, from kRaisedAngle to here.
constexpr float kStruckAngle = 90;

constexpr float kKnockBackTime = 0.2f;
constexpr float kLongestKnockBack = 32;  // Dots, for a hit that takes a fifth of his hit points or more.

}  // namespace

bool PlayerSprite::init() {
    setFrame(frameName("keep"));
    setAnchorPoint({1, 0});
    setDefenseEnable(true);
    // Built before updateView, which tints it for the weapon.
    initChargeDisplay();
    updateView();
    runKeep();
    return true;
}

void PlayerSprite::updateView() {
    const AppData& app = *AppData::sharedInstance();
    const PlayerData& player = *app.getPlayerData();
    fillHp(player.getHp());
    setHeal(player.getHeal());
    setAttack(player.getAttack());
    setDefense(player.getDefense());
    setAgility(player.getAgility());
    setAttackAreaMin(player.getAttackAreaMin());
    setAttackAreaMax(player.getAttackAreaMax());
    // A hit on the hero has the fixed cap, unlike one on an object, whose cap comes from the
    // player's record.
    setDamageMax(kHpScale);
    // A damaged save may name a costume that has no pictures, and he would be invisible.
    _wearId = app.getWearDataAtId(player.getWearId()) ? player.getWearId() : WearId::kFirst;

    const WeaponData& weapon = *app.getWeaponDataAtId(player.getWeaponId());
    _weaponId = weapon.getIdentifier();
    _weaponType = weapon.getType();
    _weaponCriticalRate = weapon.getCriticalRate();
    _weaponAttackCnt = weapon.getAttackCnt();
    _weaponChargePer = weapon.getChargePer();
    _headCenterDis = weapon.getHeadCenterDistance();
    _headTopDis = weapon.getHeadTopDistance();
    replaceHammer();
    tintChargeDisplay(weapon);
}

void PlayerSprite::replaceHammer() {
    HammerSprite* hammer = HammerSprite::create(_weaponId);
    // The new hammer takes over the old one's place and lean, so a change of weapon does not
    // disturb the pose. The first hammer has none to follow and starts at the hand.
    hammer->setPosition(_hammer ? _hammer->getPosition() : kHand);
    hammer->setRotation(_hammer ? _hammer->getRotation() : 0);
    removeChild(_hammer);
    _hammer = addChild(hammer, -1, kHammerTag);
}

float PlayerSprite::getHammerCenterPositionX() const {
    // The hammer's x counts from his left edge, but his own x is his right edge, hence the
    // bounding box.
    return getBoundingBox().minX() + _hammer->getPositionX() + _headCenterDis;
}

void PlayerSprite::update(float dt) {
    if (!getIsLive()) return;
    if (_walkEnable && getPositionX() != _walkPositionX) walk(dt);
    updateCharge(getChargeRate(getChargeTime(Utils::getTimeNow())));
    // A heal of 255 gives about 111 hit points a second, and one of 51 about 22. The dead never
    // get here, so healing cannot bring him back.
    sethp(std::min(gethp() + dt / kFullHealTime * getHeal() / kStatScale * kHpScale, getHpMax()));
}

void PlayerSprite::walk(float dt) {
    // From rest he reaches top speed in about 0.08 seconds.
    _walkSpeed = std::min(_walkSpeed + kAcceleration * dt, kTopSpeed);
    setPositionX(std::min(getPositionX() + _walkSpeed * dt, _walkPositionX));
    // On arrival this also clears the speed, so the next walk starts from rest.
    updateWalk(getPositionX() < _walkPositionX);
}

void PlayerSprite::runWalk() {
    if (getIsLive()) setWalkEnable(true);
}

void PlayerSprite::setWalkEnable(bool enable) {
    _walkEnable = enable;
    // Enabling changes no picture; the walking pose starts with the first update that moves him
    // and leaves him short of the target.
    if (!enable) updateWalk(false);
}

void PlayerSprite::updateWalk(bool isWalking) {
    // walk calls this on every step, and without this line each call would start the animation
    // afresh.
    if (isWalking == _isWalking) return;
    _isWalking = isWalking;
    if (isWalking) return animWalk();
    animReady();
    _walkSpeed = 0;
}

AttackEntity* PlayerSprite::runAttack() {
    if (!getIsLive() || !_controlEnable) return nullptr;

    // Read before initCharge below, because the wave's reach and damage depend on it.
    const float charge = getChargeRate(getChargeTime(Utils::getTimeNow()));
    AttackEntity* attack = AttackEntity::create(_weaponId, {getPositionX(), 0}, getAttackDistance(charge), getAttack());
    attack->setAttackCnt(1);
    // Half a charge with a _weaponChargePer of 40 gives 0.5 * (0.4 + 0.1) = 0.25, so the hit deals
    // 1.25 times its damage. Without a charge the rate is 0 and runDamage leaves the damage as it
    // is.
    attack->setDamageRate(charge * (_weaponChargePer * 0.01f + 0.1f));
    attack->setIsAttackArea(charge > 0 || getAttackAreaMin() >= 1);
    attack->setIsCritical(drawCritical());

    _controlEnable = false;
    _state = State::Swinging;
    // This may put him in the ready pose, so it has to come before animAttack sets the pose of the
    // swing.
    setWalkEnable(false);
    initCharge();
    setDefenseEnable(false);
    animAttack(attack);
    return attack;
}

/// The chance grows tenfold as his hit points run out.
bool PlayerSprite::drawCritical() const {
    // With a critical rate of 1 and half his hit points gone, the chance is 0.0275 and the draw
    // has to be 28 or less.
    const float lost = std::clamp((getHpMax() - gethp()) / getHpMax(), 0.0f, 1.0f);
    const float chance = 0.005f + 0.045f * lost;
    return Utils::getRandom(1000) <= std::ceil(_weaponCriticalRate * chance * 1000);
}

void PlayerSprite::animAttack(AttackEntity* attack) {
    const float quickness = std::clamp(getAgility() / kStatScale, 0.0f, 1.0f);
    const float swingTime = (1 - quickness) * 0.25f + 0.05f;
    // At an agility of 0 the swing takes 0.3 seconds and lands after 0.2; at 255 it takes 0.05 and
    // lands after 0.04.
    const float impactTime = std::min(0.8f * swingTime, 0.2f);

    animEnd();
    // The three frames share the time to the impact, so the last one ends as the blow lands.
    runAction(animateFrames("attack", {1, 2, 3}, impactTime / 3), kPoseAction);

    _hammer->setRotation(kRaisedAngle);
    _hammer->setPosition(kRaisedHand);
    _hammer->runAttack();
    _hammer->stopAllActions();
    _hammer->runAction(act::rotateTo(impactTime, kStruckAngle));

    // He steps into the blow by 8 dots at most, and not beyond his walk target.
    const float stepEnd = std::min(getPositionX() + kTopSpeed * impactTime, _walkPositionX);
    runMove(act::moveTo(impactTime, {stepEnd, getPositionY()}));

    // The captured RefPtr keeps the wave alive until the impact. The sequence has its own tag, so
    // a hit taken in mid-swing, which replaces the pose and the move, cancels neither the blow nor
    // onRunAttackEnd.
    runAction(act::sequence({act::delay(impactTime), act::call([this, wave = RefPtr(attack)] { onRunAttack(wave); }),
                             act::delay(swingTime - impactTime), act::call([this] { onRunAttackEnd(); })}),
              kSwingAction);
}

void PlayerSprite::onRunAttack(AttackEntity* attack) {
    ZQVMainManager::getSoundManager()->playEff(_weaponId == WeaponId::kToy ? kEffPlayerAttackToy : kEffPlayerAttack);
    // Each wave is an entity of its own, because a target takes a given wave only once. With a
    // count of 3, waves go out at the impact and 0.1 and 0.2 seconds later, each one scheduling
    // the next.
    if (attack->getAttackCnt() < _weaponAttackCnt) {
        const RefPtr next = AttackEntity::create();
        next->copy(attack);
        next->setAttackCnt(attack->getAttackCnt() + 1);
        runAction(act::sequence({act::delay(kWaveInterval), act::call([this, next] { onRunAttack(next); })}));
    }
    NotificationCenter::instance().post(kNotificationPlayerAttack, attack);
}

void PlayerSprite::onRunAttackEnd() {
    // The recovery time runs from the start of the swing, so after the quickest one, of 0.05
    // seconds, the guard still does not count for another 0.07.
    setDefenseEnable(true);
    runReady();
    setWalkEnable(true);
    // Control has to be back before the last line, or runAttack would return null. While
    // _attackHold is set, each swing starts the next one there.
    _controlEnable = true;
    if (_chargeReserved) {
        runCharge();
        _chargeReserved = false;
    }
    if (_attackHold) runAttack();
}

DamageEntity* PlayerSprite::runDamage(AttackEntity* attack, float strength) {
    DamageEntity* damage = HpSprite::runDamage(attack, strength);
    if (!damage) return nullptr;

    ZQVMainManager::getSoundManager()->playEff(kEffPlayerDamage);
    // The recovery in animDamage turns walking on again; the branch for his death schedules none.
    setWalkEnable(false);
    if (getIsLive()) {
        animDamage(damage);
    } else {
        endCharge();
        animDie();
    }
    return damage;
}

/// Half gets through at a guard of 0, and nothing at 255.
int PlayerSprite::getGuardDamage(int damage) const {
    const float guard = AppData::sharedInstance()->getPlayerData()->getGuard() / kStatScale;
    const float share = 1 - (0.5f + 0.5f * std::clamp(guard, 0.0f, 1.0f));
    // Rounding up lets at least 1 point of a hit through until the guard reaches 255, where the
    // share is exactly 0.
    const float left = std::ceil(share * damage);
    engine::log("%f (ガード比率: %f), %f", left, share, guard);
    return static_cast<int>(left);
}

void PlayerSprite::animDamage(const DamageEntity* damage) {
    animEnd();
    const ActionPtr recover = act::call([this] { onRunDamageEnd(); });
    // A hit of 1 or less causes no flinch: the recovery runs as the whole move and he walks on.
    if (damage->getDamage() <= 1) return runMove(recover);

    setFrame(frameName(damage->getIsDefense() ? "defense" : "damage"));
    // With 1,000 hit points at most, a hit of 100 is half of a fifth and throws him back 16 dots.
    // The weakest flinch is 3.2 dots.
    const float force = std::clamp(damage->getDamage() / (0.2f * getHpMax()), 0.1f, 1.0f);
    // The recovery is part of the move, so a second hit replaces both, and he walks only after the
    // last knock-back. A swing begun meanwhile replaces them too, and then onRunAttackEnd lets him
    // walk.
    runMove(act::sequence({act::moveBy(kKnockBackTime, {-kLongestKnockBack * force, 0}), recover}));
    restHammer(kRestAngle);
    _hammer->setPosition(kHand);
}
