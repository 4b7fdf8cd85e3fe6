#pragma once

#include "Classes/Parts/battle/AttackEntity.h"
#include "engine/scene/Sprite.h"

/// The picture of a shock wave. It starts growing when it is made, its scale is the wave's front, and it removes
/// itself.
class AttackSprite : public engine::Sprite {
public:
    /// How far the pictures of waves and of reaches extend at scale 1, in dots.
    static constexpr float kPictureRadius = 32;

    using Sprite::init;
    bool init(AttackEntity* attack);

    AttackEntity* getAttackEt() const { return _attackEt; }
    void setAttackEt(AttackEntity* attack) { _attackEt = attack; }
    /// How far the front has come, in dots.
    float getDistance() const { return getScale() * kPictureRadius; }

    virtual void updateView() {}
    void runPlay();
    virtual void onRunPlayEnd();

private:
    engine::RefPtr<AttackEntity> _attackEt;
};

/// The dome that the hero's hammer sends out. It posts kNotificationPlayerAttackPlayEnd when it is over.
class PlayerAttackSprite : public AttackSprite {
public:
    static PlayerAttackSprite* create(AttackEntity* attack) { return engine::make<PlayerAttackSprite>(attack); }

    void updateView() override;
    void onRunPlayEnd() override;
};

/// The ring that an enemy sends out. It posts kNotificationEnemyAttackPlayEnd when it is over.
class EnemyAttackSprite : public AttackSprite {
public:
    static EnemyAttackSprite* create(AttackEntity* attack) { return engine::make<EnemyAttackSprite>(attack); }

    void updateView() override;
    void onRunPlayEnd() override;
};
