#pragma once

#include "Classes/Parts/menu/ModeInfoSprite.h"

/// Compares a weapon's attack and reach with the equipped one's, and lists its traits.
class ModeEquipInfoSprite : public ModeInfoSprite {
public:
    bool init() override;
    void updateView(int weaponId) override;

private:
    engine::Sprite* _rangeMark = nullptr;
};
