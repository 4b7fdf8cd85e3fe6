#pragma once

#include "Classes/Parts/battle/AttackEntity.h"
#include "Classes/Parts/battle/DamageEntity.h"
#include "Classes/Parts/battle/ExSprite.h"

/// Whatever can be hit in a battle: its stats, its hit points and the game's one damage formula.
class HpSprite : public ExSprite {
public:
    /// What attack, defence, agility, heal and guard are measured against.
    static constexpr float kStatScale = 255;
    /// What hit points and damage are measured against.
    static constexpr int kHpScale = 9999;
    /// The tag of the one action that moves the sprite.
    static constexpr int kMoveAction = 0;

    int getAttack() const { return _attack; }
    void setAttack(int value) { _attack = value; }
    int getDefense() const { return _defense; }
    void setDefense(int value) { _defense = value; }
    int getAgility() const { return _agility; }
    void setAgility(int value) { _agility = value; }
    /// The nearest and the farthest reach of its own attacks, in tiles.
    int getAttackAreaMin() const { return _attackAreaMin; }
    void setAttackAreaMin(int value) { _attackAreaMin = value; }
    int getAttackAreaMax() const { return _attackAreaMax; }
    void setAttackAreaMax(int value) { _attackAreaMax = value; }
    /// The most that one hit can deal to it.
    int getDamageMax() const { return _damageMax; }
    void setDamageMax(int value) { _damageMax = value; }
    float getHpMax() const { return _hpMax; }
    void setHpMax(float value) { _hpMax = value; }
    float gethp() const { return _hp; }
    void sethp(float value) { _hp = value; }
    float getHpRate() const { return _hp / _hpMax; }
    float getHeal() const { return _heal; }
    void setHeal(float value) { _heal = value; }
    /// Whether it still takes hits.
    bool getIsLive() const { return _isLive; }
    void setIsLive(bool value) { _isLive = value; }

    engine::Vec2 getCollisionOffsetPosition() const { return _collisionOffsetPosition; }
    void setCollisionOffsetPosition(engine::Vec2 value) { _collisionOffsetPosition = value; }
    /// The point that waves are measured against.
    virtual engine::Vec2 getCollisionPosition() const { return getPosition(); }

    /// Raises or lowers the guard. A guard counts again only a moment after it was lowered.
    void setDefenseEnable(bool enable);
    /// What is left of a guarded hit.
    virtual int getGuardDamage(int damage) const;

    /// The waves that have hit it.
    const engine::RefVector<AttackEntity>& getAttackEtArr() const { return _attackEtArr; }
    bool getIsDamage(const AttackEntity* attack) const;
    /// The damage formula, with its share of chance.
    int getDamage(int attack, int defense) const;
    /// Takes a hit of the given strength. Null, and nothing changes, when the strength is not above 0, the sprite is
    /// dead or this wave has hit it before.
    virtual DamageEntity* runDamage(AttackEntity* attack, float strength);

protected:
    void fillHp(float hpMax) { _hp = _hpMax = hpMax; }
    /// Starts a move in place of the one under way.
    void runMove(const engine::RefPtr<engine::Action>& move);

private:
    bool _defenseEnable = false;
    double _guardOffTime = 0;
    engine::Vec2 _collisionOffsetPosition;
    engine::RefVector<AttackEntity> _attackEtArr;
    int _attack = 0;
    int _defense = 0;
    int _agility = 0;
    int _attackAreaMin = 0;
    int _attackAreaMax = 0;
    int _damageMax = kHpScale;
    float _hpMax = 0;
    float _hp = 0;
    float _heal = 0;
    bool _isLive = true;
};
