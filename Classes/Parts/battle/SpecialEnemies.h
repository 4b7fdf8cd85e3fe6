#pragma once

#include "Classes/Parts/battle/EnemyObjectSprite.h"

/// An enemy whose waits vary, so that its rhythm cannot be learnt.
class Enemy2012ObjectSprite : public EnemyObjectSprite {
public:
    float getDelayTime() const override;
};

/// An enemy that opens every third burst with a power blow, which it announces by glowing red.
class Enemy2013ObjectSprite : public EnemyObjectSprite {
public:
    using EnemyObjectSprite::init;
    bool init(int id) override;
    float getDelayTime() const override;
    void runAttack() override;
    void onRunAttackBegan() override;
    void onReadyPower() {}
    void onAttackPower() { _glow->setVisible(false); }

private:
    /// Whether the attack of that number, from 1, opens a round of three bursts.
    bool opensRound(std::int64_t attackNumber) const;

    bool _isPower = false;
    Sprite* _glow = nullptr;
};

/// The hero's shadow, which swings a hammer of its own. Its waits vary like those of Enemy2012ObjectSprite.
class Enemy10313ObjectSprite : public EnemyObjectSprite {
public:
    using EnemyObjectSprite::init;
    bool init(int id) override;
    float getDelayTime() const override;
    void runAttack() override;
    void onReadyHammer();
    void onAttackHammer();

private:
    Sprite* _hammer = nullptr;
};
