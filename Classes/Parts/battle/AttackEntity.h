#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

/// The record of one shock wave: where it starts, how far it has come and what it hits with. Lengths are in dots.
class AttackEntity : public engine::Ref {
public:
    static AttackEntity* create() { return engine::make<AttackEntity>(); }
    static AttackEntity* create(int waveId, engine::Vec2 position, float distanceMax, float baseAttack);
    AttackEntity();
    bool init() { return true; }

    /// Runs from 1 to 999 and starts over.
    int getIdentifier() const { return _identifier; }
    bool getIsEnd() const { return _isEnd; }
    void setIsEnd(bool value) { _isEnd = value; }
    /// The number of the wave's picture.
    int getWaveId() const { return _waveId; }
    void setWaveId(int value) { _waveId = value; }
    engine::Vec2 getPosition() const { return _position; }
    void setPosition(engine::Vec2 value) { _position = value; }
    /// How far the front has come.
    float getDistanceNow() const { return _distanceNow; }
    void setDistanceNow(float value) { _distanceNow = value; }
    float getDistanceMax() const { return _distanceMax; }
    void setDistanceMax(float value) { _distanceMax = value; }
    float getBaseAttack() const { return _baseAttack; }
    void setBaseAttack(float value) { _baseAttack = value; }
    /// The charge bonus: the share of the damage that is dealt on top.
    float getDamageRate() const { return _damageRate; }
    void setDamageRate(float value) { _damageRate = value; }
    /// An area wave also reaches what is off the ground.
    bool getIsAttackArea() const { return _isAttackArea; }
    void setIsAttackArea(bool value) { _isAttackArea = value; }
    bool getIsCritical() const { return _isCritical; }
    void setIsCritical(bool value) { _isCritical = value; }
    /// Which wave of its swing this is, from 1.
    int getAttackCnt() const { return _attackCnt; }
    void setAttackCnt(int value) { _attackCnt = value; }

    float getDistance(engine::Vec2 point) const { return (point - _position).length(); }
    /// What the wave deals to a target at that point: its base attack, or 0 when it does not reach.
    float getAttack(engine::Vec2 point, bool isArea) const;
    /// Becomes a further wave of the other's swing: the same but for the identifier and the charge bonus.
    void copy(const AttackEntity* other);

private:
    int _identifier;
    bool _isEnd = false;
    int _waveId = 0;
    engine::Vec2 _position;
    float _distanceNow = 0;
    float _distanceMax = 0;
    float _baseAttack = 0;
    float _damageRate = 0;
    bool _isAttackArea = false;
    bool _isCritical = false;
    int _attackCnt = 0;
};
