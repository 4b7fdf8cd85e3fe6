/*
 * Takes a breakable object from a hit to its removal. A hit that counts refreshes the picture and
 * jolts the sprite; the one that kills it also starts a timer, after which the object leaves its
 * parent and its relations and a notification is posted. The base position is kept apart from the
 * current one, so a jolt has a fixed place to return to.
 */
#include "Classes/Parts/battle/ObjectSprite.h"

#include <algorithm>

#include "Classes/Data/AppData.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"

using namespace engine;

namespace {

constexpr Vec2 kJolt{4, 0};
constexpr float kJoltTime = 0.1f;
constexpr float kSettleTime = 0.1f;
constexpr double kDeathSoundGap = 0.1;

}  // namespace

bool ObjectSprite::init() {
    setDamageMax(AppData::sharedInstance()->getPlayerData()->getDamageMax());
    setAnchorPoint({0, 0});
    updateView();
    return true;
}

void ObjectSprite::placeAt(Vec2 basePosition) {
    _basePosition = basePosition;
    setPosition(basePosition);
}

void ObjectSprite::settleTo(Vec2 basePosition) {
    _basePosition = basePosition;
    // The delay is taken out of the fall, so the landing comes 0.1 seconds from now whatever the
    // delay: 0.04 of waiting leaves 0.06 of falling. The delay must therefore stay below
    // kSettleTime.
    runMove(act::sequence({act::delay(getFallDelay()), act::moveTo(kSettleTime - getFallDelay(), basePosition)}));
}

Vec2 ObjectSprite::getCollisionPosition() const {
    // The x ignores the sideways jolt, while the y follows a fall in progress.
    return Vec2{_basePosition.x, getPositionY()} + getCollisionOffsetPosition();
}

void ObjectSprite::joinRelation(BaseRelation* relation) {
    _relationArr.push_back(relation);
    relation->addObject(this);
}

DamageEntity* ObjectSprite::runDamage(AttackEntity* attack, float strength) {
    DamageEntity* damage = HpSprite::runDamage(attack, strength);
    if (!damage) return nullptr;
    updateView();
    setPosition(_basePosition + kJolt);
    runMove(act::moveTo(kJoltTime, _basePosition));
    // HpSprite turns away hits on the dead, so this starts the timer once.
    if (!getIsLive()) runDie();
    return damage;
}

void ObjectSprite::runDie() {
    scheduleOnce("die", kDyingTime, [this](float dt) { onDieEnd(dt); });
}

void ObjectSprite::removeSprite() {
    // Leaving the parent may drop the last reference, and the object is still needed below.
    const RefPtr keep = this;
    HpSprite::removeSprite();
    // The list is emptied first, so the loop runs over a copy that removeObject cannot disturb.
    for (BaseRelation* relation : std::exchange(_relationArr, {})) relation->removeObject(this);
    NotificationCenter::instance().post(kNotificationObjectRemove, this);
}

int ObjectSprite::clampPassageLevel(int level) {
    return std::clamp(level, 1, 20);
}

void ObjectSprite::growForPassage(int level) {
    // Each level adds 2.5 percent: 1,000 hit points become 1,500 at level 20.
    fillHp(getHpMax() + getHpMax() * 0.5f * 0.05f * level);
    setDefense(getDefense() + 2 * level);
    _money += 4 * level;
    _exp += 4 * level;
}

void ObjectSprite::playDeathSound(int effectId, double& lastSoundTime) {
    const double now = Utils::getTimeNow();
    if (!hasReached(now - lastSoundTime, kDeathSoundGap)) return;
    ZQVMainManager::getSoundManager()->playEff(effectId);
    lastSoundTime = now;
}
