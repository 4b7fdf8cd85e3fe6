#pragma once

#include "Classes/Parts/menu/ModeViewSprite.h"

/// The equip screen's strip: the chosen hammer slides in, and flies to the hero when it is equipped.
class ModeEquipViewSprite : public ModeViewSprite {
public:
    static ModeEquipViewSprite* create() { return engine::make<ModeEquipViewSprite>(); }
    bool init() override { return initWithBackground("mode_equip_bg.png"); }

    /// A hammer that the player does not own is a silhouette.
    void updateWeapon(int weaponId);
    /// Flies the hammer on show to the hero. Call it once the player record holds the new weapon.
    void equipWeapon();

private:
    void onEquipWeaponEnded(Node* hammer);

    int _previewWeaponId = 0;  ///< Of the picture on show.
};
