#include "Classes/Parts/menu/ModeEquipViewSprite.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

constexpr int kTagPreview = 101;
constexpr float kRestX = 55;
constexpr float kTiltDegrees = 45;
/// The attack whose ring is the largest.
constexpr float kFullRingAttack = 90;

}  // namespace

void ModeEquipViewSprite::updateWeapon(int weaponId) {
    const WeaponData* weapon = AppData::sharedInstance()->getWeaponDataAtId(weaponId);
    if (!weapon || weaponId == _previewWeaponId) return;
    _previewWeaponId = weaponId;

    Sprite* hammer = createWithShadow(format("game_hammer_%02d.png", weaponId));
    hammer->setRotation(kTiltDegrees);
    hammer->setColor(weapon->getIsBought() ? kWhite : kBlack);
    slideIn(hammer, kTagPreview, kTagPreview, {kRestX, kGround});
}

void ModeEquipViewSprite::equipWeapon() {
    if (!handToHero([this](Node* hammer) { onEquipWeaponEnded(hammer); })) return;
    // Now, and not on arrival: another may have been chosen by then.
    _previewWeaponId = 0;
    // The ring is the colour of the weapon he is given, whichever hammer was last on show.
    const AppData* data = AppData::sharedInstance();
    if (const WeaponData* weapon = data->getWeaponDataAtId(data->getPlayerData()->getWeaponId())) {
        showEffGet(static_cast<float>(weapon->getAttack()) / kFullRingAttack, weapon->getColor());
    }
}

void ModeEquipViewSprite::onEquipWeaponEnded(Node* hammer) {
    updateView();
    ui::playEffect(kEffEquip);
    onRemoveEnded(hammer);
}
