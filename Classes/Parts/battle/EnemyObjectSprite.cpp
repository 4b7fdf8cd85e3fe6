/*
 * Drives an enemy from its data row through a repeating attack cycle. runDelayAttack waits and
 * calls runAttack, which plays the warning; onRunAttackBegan then strikes, and onRunAttack posts
 * the wave and starts the next wait. The enable flag is tested again at each of these stages, and
 * a hit can cut the wait short with a counterattack. The passage variant changes only the stats.
 */
#include "Classes/Parts/battle/EnemyObjectSprite.h"

#include <algorithm>

#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Parts/battle/LifeSprite.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Animation.h"

using namespace engine;

namespace {

constexpr int kGaugeTag = 0;
// The idle animation and the attack cycle have tags of their own, so that either can be stopped
// while the other runs on.
constexpr int kIdleAction = 101;
constexpr int kCycleAction = 102;

/// Above this height in dots a gauge would be lost behind the HUD.
constexpr float kHighestGauge = 52;

constexpr int kPlainWave = 1;
constexpr float kShortestDelay = 0.2f;
/// The wait within a burst, and before the first attack of a quick starter.
constexpr float kQuickDelay = 0.4f;
constexpr Vec2 kLunge{-4, 0};

/// The type that becomes a quick starter in its stronger variant.
constexpr int kEagerType = 3;

}  // namespace

bool EnemyObjectSprite::init(int id) {
    EnemyData* row = EnemyData::create(id);
    if (!row) return false;
    _identifier = id;
    // The row has to be in place before the picture is chosen, since getStageId and getType read
    // from it.
    setData(row);
    if (!ObjectSprite::init()) return false;

    _gauge = addChild(LifeSprite::create(), kGaugeTag, kGaugeTag);
    _gauge->setIsBoss(row->getIsBoss());
    _gauge->setPosition({getContentSize().width / 2, std::min(getContentSize().height + 2, kHighestGauge)});
    return true;
}

void EnemyObjectSprite::setData(EnemyData* row) {
    _enemyRow = row;
    takeStats(*row);
    setAttack(row->getAttack());
    setAgility(row->getAgility());
    setAttackAreaMax(row->getAttackArea());
    setCollisionOffsetPosition(row->getOffsetPosition());
    _isFirstAttack = row->getIsFirstAttack();
}

void EnemyObjectSprite::setIsHigh(bool isHigh) {
    const EnemyData& row = *_enemyRow;
    _isHigh = isHigh;
    // Stats are taken from the row again before the bonuses go on, so a repeated call does not add
    // them twice. With 100 hit points in the row, the strong variant has 120, or 200 if it is a
    // boss.
    takeStats(row);
    setAttack(row.getAttack());
    setAgility(row.getAgility());
    if (row.getType() == kEagerType) _isFirstAttack = isHigh;
    if (!isHigh) return;

    setAttack(getAttack() + 60);
    setDefense(getDefense() + 60);
    setAgility(getAgility() + 55);
    fillHp(static_cast<float>(row.getHp() * (row.getIsBoss() ? 2 : 1.2)));
    setMoney(getMoney() * 3 / 2);
    setExp(getExp() * 3 / 2);
}

void EnemyObjectSprite::setAttackEnable(bool enable) {
    // Setting the value it already has does nothing, so a repeated enable does not start a second
    // wait.
    if (enable == std::exchange(_attackEnable, enable)) return;
    if (enable) return runDelayAttack(_isFirstAttack ? kQuickDelay : getDelayTime());
    stopActionByTag(kMoveAction);
    setPosition(getBasePosition());
}

float EnemyObjectSprite::getDelayTime() const {
    return getDelayFor(4.5f);
}

float EnemyObjectSprite::getDelayFor(float slowness) const {
    // With a slowness of 4.5, agility 0 waits 4.7 seconds, half of kStatScale waits 2.45, and the
    // full scale waits only the shortest 0.2.
    return (kStatScale - getAgility()) / kStatScale * slowness + kShortestDelay;
}

void EnemyObjectSprite::runDelayAttack(float delay) {
    runAction(act::sequence({act::delay(delay), act::call([this] { runAttack(); })}), kCycleAction);
}

void EnemyObjectSprite::runAttack() {
    // Both the timer and a counterattack come here; the second of them is dropped until the attack
    // under way has been posted.
    if (!_attackEnable || _isAttacking) return;
    engine::log("□攻撃開始");
    // Each squash jumps to 1.2 times the height and settles in 0.1 seconds, so two of them and the
    // pause warn the player for 0.3 seconds.
    const ActionPtr squash = act::sequence({act::scaleTo(0, 1, 1.2f), act::scaleTo(0.1f, 1, 1)});
    // A counterattack arrives while the wait is still running; without this, that wait would go on
    // beside the new attack.
    stopActionByTag(kCycleAction);
    runAction(act::sequence({act::repeat(squash, 2), act::delay(0.1f), act::call([this] { onRunAttackBegan(); })}),
              kCycleAction);
    _isAttacking = true;
    ++_attackCount;
}

void EnemyObjectSprite::onRunAttackBegan() {
    strike(kPlainWave, getAttack());
}

void EnemyObjectSprite::strike(int waveId, float strength) {
    if (!_attackEnable) return;
    // Jumps 4 dots to the left at once, then slides back by the same amount, ending at the base
    // position.
    setPosition(getBasePosition() + kLunge);
    runMove(act::moveBy(0.1f, -kLunge));

    AttackEntity* attack =
        AttackEntity::create(waveId, getCollisionPosition(), Utils::tileToPixel(getAttackAreaMax()), strength);
    attack->setIsAttackArea(true);
    onRunAttack(attack);
}

void EnemyObjectSprite::onRunAttack(AttackEntity* attack) {
    if (!_attackEnable) return;
    // Posted while _isAttacking is still set, so nothing that listeners do can start another
    // attack before this one is closed.
    NotificationCenter::instance().post(kNotificationEnemyAttack, attack);
    _isAttacking = false;
    // The count went up when the attack started. In a burst of 3, attacks 1 and 2 are followed by
    // the quick delay and attack 3 by the full wait.
    const bool isInBurst = getBurstLength() > 1 && _attackCount % getBurstLength() != 0;
    runDelayAttack(isInBurst ? kQuickDelay : getDelayTime());
}

void EnemyObjectSprite::updateView() {
    Animation* idle = Animation::create();
    for (const int number : {1, 2}) {
        idle->addFrame(format("game_enemy_%02d_%02d_%02d.png", getStageId(), getType(), number));
    }
    idle->setDelayPerFrame(0.5f);
    setFrame(idle->getFrames().front());
    // Ends the earlier loop, so that repeated calls do not leave several animations changing the
    // frame.
    stopActionByTag(kIdleAction);
    runAction(act::repeatForever(act::animate(idle)), kIdleAction);
}

DamageEntity* EnemyObjectSprite::runDamage(AttackEntity* attack, float strength) {
    DamageEntity* damage = ObjectSprite::runDamage(attack, strength);
    // Null from the base means there is no damage to report, so neither the gauge nor a
    // counterattack follows.
    if (!damage) return nullptr;
    _gauge->updateLifeRate(getHpRate());
    // Only the first wave of a swing is answered, so its further waves do not provoke more
    // attacks. The test for life comes after the base has dealt with the hit.
    if (getIsLive() && _enemyRow->getIsCounterAttack() && attack->getAttackCnt() == 1) runAttack();
    return damage;
}

void EnemyObjectSprite::runDie() {
    ObjectSprite::runDie();
    runAction(act::fadeTo(kDyingTime, 0));
    playDeathSound(kEffEnemyDie, _lastSoundTime);
}

bool Enemy103ObjectSprite::init(int id, int level) {
    // Set before the base init, because that calls the setData below, which reads the level.
    _level = clampPassageLevel(level);
    return EnemyObjectSprite::init(id);
}

void Enemy103ObjectSprite::setData(EnemyData* row) {
    EnemyObjectSprite::setData(row);
    growForPassage(_level);
    // These come on top of the shared passage growth: level 10 adds 20 attack and 10 agility.
    setAttack(getAttack() + 2 * _level);
    setAgility(getAgility() + _level);
}
