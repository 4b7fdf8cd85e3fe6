/*
 * Fills a weapon's row from the weapon's data and the player's. updateView works out afresh
 * whether the weapon is equipped, locked or bought, and picks the name, the value text and the
 * visible marks from that, so this class stores nothing but its two sprites. The other overrides
 * let the base class act first and then bring the equip mark and the weapon-count icon in line
 * with it.
 */
#include "Classes/Parts/menu/WeaponListLayer.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/LocalizedString.h"

using namespace engine;

namespace {

enum Tag { kTagEquipMark = 106, kTagNewMark, kTagPrice = 109, kTagLock, kTagWeaponCntIcon };

constexpr float kEquipMarkX = 10;
constexpr float kWeaponCntIconInset = 2;
constexpr std::uint8_t kEquippedPlateOpacity = 40;

/// The number needed, and how far the player is from it.
std::string goal(int needed, int held) {
    // Needing 10 with 7 held gives "10" and then the localized text for 3. The subtraction is done
    // in 64 bits, so it cannot overflow an int.
    return std::to_string(needed) + LocalizedFormat("STR_MODE_EQUIP_MORE", std::int64_t{needed} - held);
}

std::string requirementOf(const WeaponData& weapon) {
    const AppData* data = AppData::sharedInstance();
    std::string text;
    // The wide space makes room for the weapon-count icon.
    if (!weapon.getIsReleaseWeaponCnt()) text = "\u3000" + goal(weapon.getReleaseWeaponCnt(), data->getWeaponCnt());
    if (!weapon.getIsReleaseStarCnt()) {
        text += (text.empty() ? "★" : " ★") + goal(weapon.getReleaseStarCnt(), data->getQuestStarCnt());
    }
    return text;
}

}  // namespace

bool WeaponListMenuItem::init() {
    if (!initWithTags(kTagNewMark, kTagPrice, kTagLock)) return false;
    _equipMark = ui::add(this, kTagEquipMark, Sprite::create("mode_equip.png"), Anchor::kLeft);
    _weaponCntIcon = ui::add(this, kTagWeaponCntIcon, Sprite::create("mode_list_hammer.png"), Anchor::kLeft);
    _weaponCntIcon->setColor(kColorLightRed);
    return true;
}

void WeaponListMenuItem::setAnchorPoint(Vec2 anchor) {
    ShopListMenuItem::setAnchorPoint(anchor);
    _equipMark->setPosition({kEquipMarkX, getContentSize().height / 2});
    alignIcon(_weaponCntIcon);
}

void WeaponListMenuItem::setEnabled(bool enabled) {
    ShopListMenuItem::setEnabled(enabled);
    _equipMark->setOpacity(ui::solidIf(enabled));
    _weaponCntIcon->setOpacity(ui::solidIf(enabled));
}

void WeaponListMenuItem::setIsChose(bool isChose) {
    ShopListMenuItem::setIsChose(isChose);
    // This comes after the base call so that the equipped plate's opacity has the last word.
    if (isEquipped()) getPlate()->setOpacity(kEquippedPlateOpacity);
}

bool WeaponListMenuItem::isEquipped() const {
    return getIdentifier() == AppData::sharedInstance()->getPlayerData()->getWeaponId();
}

void WeaponListMenuItem::updateView() {
    const WeaponData* weapon = AppData::sharedInstance()->getWeaponDataAtId(getIdentifier());
    setVisible(weapon != nullptr);
    if (!weapon) return;

    const bool isLocked = !isEquipped() && !weapon->getIsOpen();
    setEnabled(!isEquipped() && !isLocked);
    getArrowSprite()->setVisible(!isEquipped());
    _equipMark->setVisible(isEquipped());
    getNameLabel()->setString(isLocked ? LocalizedString("STR_MODE_EQUIP_SECRET") : weapon->getName());
    // The mark's column is measured from the name label, so the name has to be set before this.
    showNewMark(weapon->getIsNew(), columnAfter(getNameLabel(), kMarkGap));

    // Bought is tested first, so a bought weapon shows as sold even if it also counts as locked.
    if (weapon->getIsBought()) {
        showSold();
    } else if (isLocked) {
        showRequirement(requirementOf(*weapon));
    } else {
        showPrice(weapon->getPrice());
    }
    showLock(isLocked);
    // These conditions match the one case in which the value text begins with the wide space. The
    // icon is then placed from the value label's left edge, so the text has to be set by now.
    _weaponCntIcon->setVisible(isLocked && !weapon->getIsBought() && !weapon->getIsReleaseWeaponCnt());
    _weaponCntIcon->setPositionX(getValueLabel()->getBoundingBox().minX() + kWeaponCntIconInset);
}
