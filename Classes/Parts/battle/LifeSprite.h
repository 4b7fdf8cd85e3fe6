#pragma once

#include "engine/scene/Sprite.h"

/// An enemy's hit-point gauge. It shows only while the enemy is hurt and alive.
class LifeSprite : public engine::Sprite {
public:
    static LifeSprite* create() { return engine::make<LifeSprite>(); }
    bool init() override;

    /// A boss's gauge is twice as wide.
    bool getIsBoss() const { return _isBoss; }
    void setIsBoss(bool isBoss);
    void updateLifeRate(float rate);

private:
    bool _isBoss = false;
    Sprite* _bar = nullptr;
};
