#pragma once

#include "Classes/Parts/battle/ExSprite.h"

/// The hammer in the hero's hand. It turns about its grip and glows during a swing.
class HammerSprite : public ExSprite {
public:
    static HammerSprite* create(int weaponId) { return engine::make<HammerSprite>(weaponId); }
    using ExSprite::init;
    bool init(int weaponId);

    int getIdentifier() const { return _identifier; }
    void runReady() { _glow->setVisible(false); }
    void runAttack() { _glow->setVisible(true); }

private:
    int _identifier = 0;
    Sprite* _glow = nullptr;
};
