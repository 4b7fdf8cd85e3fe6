#pragma once

#include <cstdint>

#include "Classes/Data/EnemyData.h"
#include "Classes/Parts/battle/ObjectSprite.h"

class LifeSprite;

/// An object that fights back. Once enabled it goes round a cycle: a wait, a double squash as a warning, then a lunge
/// and a wave, posted as kNotificationEnemyAttack.
class EnemyObjectSprite : public ObjectSprite {
public:
    /// Of the special class for the few ids that have one. Null for an id below 1.
    static EnemyObjectSprite* create(int id);
    using ObjectSprite::init;
    virtual bool init(int id);
    virtual void setData(EnemyData* row);

    int getIdentifier() const { return _identifier; }
    void setIdentifier(int value) { _identifier = value; }
    /// The quest whose table holds it. With the type, this names its pictures.
    int getStageId() const { return _enemyRow->getStageId(); }
    int getType() const { return _enemyRow->getType(); }
    /// The basement's stronger variant.
    bool getIsHigh() const { return _isHigh; }
    void setIsHigh(bool isHigh);

    bool getAttackEnable() const { return _attackEnable; }
    void setAttackEnable(bool enable);
    /// The seconds between bursts of attacks.
    virtual float getDelayTime() const;
    void runDelayAttack(float delay);
    /// Starts the squash.
    virtual void runAttack();
    /// The squash is over.
    virtual void onRunAttackBegan();
    void onRunAttack(AttackEntity* attack);

    void updateView() override;
    DamageEntity* runDamage(AttackEntity* attack, float strength) override;
    void runDie() override;

protected:
    /// Attacks started so far.
    std::int64_t getAttackCount() const { return _attackCount; }
    int getBurstLength() const { return _enemyRow->getContinuousAttack() + 1; }
    /// The wait at its agility, if one at agility 0 is so many seconds longer than the shortest.
    float getDelayFor(float slowness) const;
    /// Lunges and sends a wave, unless the cycle has been disabled.
    void strike(int waveId, float strength);
    float getFallDelay() const override { return 0.03f; }

private:
    static inline double _lastSoundTime = 0;

    engine::RefPtr<EnemyData> _enemyRow;
    int _identifier = 0;
    bool _isHigh = false;
    bool _isFirstAttack = false;  ///< Its first attack comes almost at once.
    bool _attackEnable = false;
    bool _isAttacking = false;
    std::int64_t _attackCount = 0;
    LifeSprite* _gauge = nullptr;
};

/// An enemy of the passage, made stronger by its level.
class Enemy103ObjectSprite : public EnemyObjectSprite {
public:
    static Enemy103ObjectSprite* create(int id, int level) { return engine::make<Enemy103ObjectSprite>(id, level); }
    using EnemyObjectSprite::init;
    bool init(int id, int level);
    void setData(EnemyData* row) override;

    int getLevel() const { return _level; }

private:
    int _level = 0;
};
