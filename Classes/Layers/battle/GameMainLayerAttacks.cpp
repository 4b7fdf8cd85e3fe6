// Shock waves on the battle field: what they hit, what falls afterwards and what that earns.

#include <algorithm>
#include <cmath>

#include "Classes/Layers/battle/GameMainLayer.h"
#include "Classes/Utils/Saturating.h"
#include "Classes/Utils/Utils.h"

using namespace engine;

namespace {

/// Dots from the wave's origin at which a hit sheds the fewest pieces.
constexpr float kPieceRange = 48;

constexpr float kGoldPerPoint = 0.1f;
constexpr int kSecondScoreAttackGoldFactor = 3;

/// Tells the wave's record how far its picture has come. A wave within a tile of its origin hits unseen.
AttackEntity* followFront(AttackSprite& wave) {
    AttackEntity* attack = wave.getAttackEt();
    attack->setDistanceNow(wave.getDistance());
    wave.setVisible(attack->getIsAttackArea() && wave.getDistance() > Utils::tileToPixel(1));
    return attack;
}

}  // namespace

void GameMainLayer::onPlayerAttackBegin(AttackEntity* attack) {
    PlayerAttackSprite* wave = addToWorld(PlayerAttackSprite::create(attack), kWaveTag);
    wave->setPosition(attack->getPosition());
    wave->setVisible(attack->getIsAttackArea());
    _playerAttackArr.emplace_back(wave);
    showHammerEffects(*attack);
    if (attack->getIsCritical()) shake();
}

void GameMainLayer::updatePlayerAttack(PlayerAttackSprite* wave) {
    AttackEntity* attack = followFront(*wave);
    auto targets = getObjects();
    // A plain swing stops at the nearest object, even one that is dying or out of its reach.
    if (!attack->getIsAttackArea() && !targets.empty()) targets = targets.first(1);

    for (ObjectSprite* target : targets) {
        const Rect box = target->getBoundingBox();
        const float distance = attack->getDistance(target->getCollisionPosition());
        if (!hit(*target, attack)) continue;
        if (const auto* block = dynamic_cast<BlockObjectSprite*>(target)) {
            const float nearness = std::max((kPieceRange - distance) / kPieceRange, 0.1f);
            showBlockPiece({box.minX(), box.midY()}, block->getIsViewChanged() ? nearness : nearness / 2);
        }
    }
}

void GameMainLayer::onPlayerAttackEnded(PlayerAttackSprite* wave) {
    updatePlayerAttack(wave);
    settleTowers();
    std::erase(_playerAttackArr, wave);
}

void GameMainLayer::settleTowers() {
    if (!_stage) return;
    for (ObjectSprite* object : getObjects()) object->clearRelationUpdateCnt();
    RefVector<TowerRelation>& towers = _stage->getRelationArr();
    std::erase_if(towers, [](const TowerRelation* tower) { return tower->getRemoveEnable(); });
    std::for_each(towers.rbegin(), towers.rend(), [](TowerRelation* tower) { tower->updateView(nullptr); });
}

void GameMainLayer::onEnemyAttackBegin(AttackEntity* attack) {
    if (!_hero->getIsLive()) return;
    EnemyAttackSprite* wave = addToWorld(EnemyAttackSprite::create(attack), kWaveTag);
    wave->setPosition(attack->getPosition());
    _enemyAttackArr.emplace_back(wave);
}

void GameMainLayer::updateEnemyAttack(EnemyAttackSprite* wave) {
    hit(*_hero, followFront(*wave));
}

void GameMainLayer::onEnemyAttackEnded(EnemyAttackSprite* wave) {
    std::erase(_enemyAttackArr, wave);
}

DamageEntity* GameMainLayer::hit(HpSprite& target, AttackEntity* attack) {
    const float strength = attack->getAttack(target.getCollisionPosition(), attack->getIsAttackArea());
    const Rect box = target.getBoundingBox();
    DamageEntity* damage = target.runDamage(attack, strength);
    if (damage) showDamage({box.midX(), box.minY()}, damage);
    return damage;
}

void GameMainLayer::onObjectRemove(Ref* payload) {
    auto* object = dynamic_cast<ObjectSprite*>(payload);
    if (!object) return;
    if (_isStarted) collect(*object);
    if (_stage) std::erase(_stage->getEnemyArr(), object);
}

void GameMainLayer::collect(const ObjectSprite& object) {
    const Vec2 center = object.getBoundingBox().center();
    if (!_played.isScoreAttack()) {
        _money += object.getMoney();
        _exp += object.getExp();
        return showScore(center, 0, object.getExp(), object.getMoney());
    }

    // Here an object's gold is its points, and the run's gold follows from the score.
    _score += object.getMoney();
    const double gold = std::floor(_score * kGoldPerPoint);
    if (_played.detailId == StageId::kFirst) _money = saturatingCast<int>(gold);
    if (_played.detailId == StageId::kScoreAttackSecond) {
        _money = saturatingCast<int>(kSecondScoreAttackGoldFactor * gold);
    }
    showScore(center, object.getMoney(), 0, 0);
}
