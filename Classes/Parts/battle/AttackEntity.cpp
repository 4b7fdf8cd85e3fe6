/*
 * Numbers the records of shock waves and works out what one deals at a point. A new record's front
 * stands at 0, so it deals nothing until setDistanceNow moves it on.
 */
#include "Classes/Parts/battle/AttackEntity.h"

#include "Classes/Utils/Utils.h"

using namespace engine;

namespace {

int nextIdentifier() {
    constexpr int kIdentifierMax = 999;
    static int last = 0;
    // The remainder of 999 is 0, so 1 follows 999 and 0 is never given out.
    return last = last % kIdentifierMax + 1;
}

}  // namespace

AttackEntity* AttackEntity::create(int waveId, Vec2 position, float distanceMax, float baseAttack) {
    AttackEntity* attack = create();
    attack->_waveId = waveId;
    attack->_position = position;
    attack->_distanceMax = distanceMax;
    attack->_baseAttack = baseAttack;
    return attack;
}

AttackEntity::AttackEntity() : _identifier(nextIdentifier()) {}

float AttackEntity::getAttack(Vec2 point, bool isArea) const {
    // The caller's flag decides here, not _isAttackArea: without it, a point whose y is one tile
    // or more takes nothing.
    if (!isArea && point.y >= Utils::tileToPixel(1)) return 0;
    return getDistance(point) < _distanceNow ? _baseAttack : 0;
}

void AttackEntity::copy(const AttackEntity* other) {
    _isEnd = other->_isEnd;
    _waveId = other->_waveId;
    _position = other->_position;
    _distanceNow = other->_distanceNow;
    _distanceMax = other->_distanceMax;
    _baseAttack = other->_baseAttack;
    _isAttackArea = other->_isAttackArea;
    _isCritical = other->_isCritical;
    _attackCnt = other->_attackCnt;
}
