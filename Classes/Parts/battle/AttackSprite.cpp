/*
 * Shows a shock wave as a growing picture that marks its record as ended and removes itself when
 * done. init stores the record first, because choosing the picture and starting the growth both
 * read it. The derived classes post their notifications after the base end step, so listeners find
 * the record already ended.
 */
#include "Classes/Parts/battle/AttackSprite.h"

#include <algorithm>

#include "Classes/Utils/Common.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/NotificationCenter.h"

using namespace engine;

namespace {

constexpr float kStartScale = 0.1f;
constexpr float kShortestReach = 8;  // Dots.
constexpr float kSpeed = 240;        // Dots a second.
constexpr float kLingerTime = 0.05f;

}  // namespace

bool AttackSprite::init(AttackEntity* attack) {
    setAttackEt(attack);
    updateView();
    runPlay();
    return true;
}

void AttackSprite::runPlay() {
    const float reach = std::max(_attackEt->getDistanceMax(), kShortestReach);
    setScale(kStartScale);
    // A reach of 96 dots takes 0.4 seconds and ends at scale 3; the time grows with the reach, so
    // long and short waves spread at nearly the same speed.
    runAction(act::sequence({act::scaleTo(reach / kSpeed, reach / kPictureRadius), act::delay(kLingerTime),
                             act::call([this] { onRunPlayEnd(); })}));
}

void AttackSprite::onRunPlayEnd() {
    _attackEt->setIsEnd(true);
    removeFromParent();
}

void PlayerAttackSprite::updateView() {
    setFrame(format("game_hammer_wave_%02d.png", getAttackEt()->getWaveId()));
    setAnchorPoint({0.5f, 0});
}

void PlayerAttackSprite::onRunPlayEnd() {
    AttackSprite::onRunPlayEnd();
    NotificationCenter::instance().post(kNotificationPlayerAttackPlayEnd, this);
}

void EnemyAttackSprite::updateView() {
    setFrame(format("game_enemy_wave_%02d.png", getAttackEt()->getWaveId()));
}

void EnemyAttackSprite::onRunPlayEnd() {
    AttackSprite::onRunPlayEnd();
    NotificationCenter::instance().post(kNotificationEnemyAttackPlayEnd, this);
}
