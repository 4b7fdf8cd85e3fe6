#pragma once

#include "engine/scene/Sprite.h"

/// The swirl of orbs that fly into the hero while he charges. They take this sprite's colour.
class ChargeSprite : public engine::Sprite {
public:
    static ChargeSprite* create() { return engine::make<ChargeSprite>(); }
    bool init() override;

    /// From 0 to 1; the higher, the wider the swirl and the larger its orbs.
    float getAreaRate() const { return _areaRate; }
    void setAreaRate(float rate);

    void start();
    /// Orbs already flying finish.
    void stop() { stopAllActions(); }
    void onOrbAdd();
    void onOrbEnded(Node* orb) { orb->removeFromParent(); }

private:
    float _areaRate = 0;
    Node* _orbs = nullptr;
};
