/*
 * Turns a blow's strength into lost hit points. runDamage turns away a blow that cannot count,
 * gets the basic figure from getDamage, applies the wave's own bonuses and then the guard, and
 * reports the result in a new DamageEntity. The list of waves already taken keeps one wave from
 * counting twice.
 */
#include "Classes/Parts/battle/HpSprite.h"

#include <algorithm>
#include <cmath>

#include "Classes/Utils/Utils.h"
#include "engine/actions/Action.h"

using namespace engine;

namespace {

/// Seconds from lowering the guard until it can count again.
constexpr double kGuardRecoveryTime = 0.12;

}  // namespace

void HpSprite::setDefenseEnable(bool enable) {
    // Only the change from raised to lowered stamps the time, so lowering it again does not push
    // the recovery back.
    if (_defenseEnable && !enable) _guardOffTime = Utils::getTimeNow();
    _defenseEnable = enable;
}

int HpSprite::getGuardDamage(int damage) const {
    return static_cast<int>(std::ceil(damage * 0.5));
}

bool HpSprite::getIsDamage(const AttackEntity* attack) const {
    return std::ranges::find(_attackEtArr, attack, &RefPtr<AttackEntity>::get) != _attackEtArr.end();
}

int HpSprite::getDamage(int attack, int defense) const {
    // Below a margin of 1 the line flattens, so that a slightly outmatched attack still scratches.
    const float margin = attack - 0.5f * defense;
    // The two lines meet at a margin of 1, where both give 1 before chance is added, and the flat
    // one reaches 0 at -9. Attack 100 against defence 100 is a margin of 50, or 2,615 damage if
    // chance adds nothing.
    const float power = margin >= 1 ? margin + 0.01f * Utils::getRandom(20)
                                    : (2 * (margin - 1) + 20) / 20 + 0.01f * Utils::getRandom(5);
    const float damage = std::min<float>(std::max(power, 0.0f) / kStatScale * kHpScale * (4.0f / 3), _damageMax);
    if (attack >= 1 && damage <= 0) return Utils::getRandom(0, 1);
    return static_cast<int>(std::ceil(damage));
}

DamageEntity* HpSprite::runDamage(AttackEntity* attack, float strength) {
    if (strength <= 0 || !_isLive || getIsDamage(attack)) return nullptr;

    int damage = getDamage(static_cast<int>(strength), _defense);
    if (attack->getDamageRate() > 0) {
        damage = std::min(static_cast<int>((attack->getDamageRate() + 1) * damage), _damageMax);
    }
    if (attack->getIsCritical()) damage = std::min(2 * damage, _damageMax);
    const bool isGuarded = _defenseEnable && hasReached(Utils::getTimeNow() - _guardOffTime, kGuardRecoveryTime);
    // The guard comes after the caps, so a hit capped at 9,999 still drops to 5,000 here.
    if (isGuarded) damage = getGuardDamage(damage);

    _hp = std::max(_hp - damage, 0.0f);
    _isLive = _hp > 0;
    std::erase_if(_attackEtArr, [](const AttackEntity* earlier) { return earlier->getIsEnd(); });
    _attackEtArr.emplace_back(attack);

    DamageEntity* outcome = DamageEntity::create();
    outcome->setDamage(damage);
    outcome->setIsCritical(attack->getIsCritical());
    outcome->setIsDefense(isGuarded);
    return outcome;
}

void HpSprite::runMove(const ActionPtr& move) {
    stopActionByTag(kMoveAction);
    runAction(move, kMoveAction);
}
