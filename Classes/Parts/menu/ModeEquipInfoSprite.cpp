/*
 * Fills the comparison panel for a weapon: the first row compares attack, the second reach, and
 * the comment lists the weapon's traits. Both the chosen weapon and the equipped one are looked up
 * in AppData on each update, and the panel hides if either is missing. A range mark, which the
 * base panel lacks, is laid over the second row.
 */
#include "Classes/Parts/menu/ModeEquipInfoSprite.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Utils/LocalizedString.h"

using namespace engine;

namespace {

constexpr int kTagRangeMark = 101;
constexpr Vec2 kRangeMarkPosition{156, -27};

std::string traitsOf(const WeaponData& weapon) {
    std::string text;
    const auto add = [&text](const std::string& trait) {
        // The separator goes in front of a trait once there is text, so one trait has none and
        // three have two.
        if (!text.empty()) text += LocalizedString("STR_MODE_EQUIP_SPLIT");
        text += trait;
    };
    if (weapon.getIsAttackIgnoring()) add(LocalizedFormat("STR_MODE_EQUIP_ST_01"));
    if (weapon.getType() == WeaponData::WeaponType::Instant) add(LocalizedFormat("STR_MODE_EQUIP_ST_02"));
    if (weapon.getChargePer() >= 1) add(LocalizedFormat("STR_MODE_EQUIP_ST_03", weapon.getChargePer()));
    if (weapon.getAttackCnt() > 1) add(LocalizedFormat("STR_MODE_EQUIP_ST_04", weapon.getAttackCnt()));
    return text;
}

}  // namespace

bool ModeEquipInfoSprite::init() {
    // The base init ends with updateView(0), which already runs the override below while
    // _rangeMark is still null. That works as long as id 0 has no weapon, since the override then
    // returns early.
    if (!ModeInfoSprite::init()) return false;
    getTitle1Lbl()->setString(LocalizedString("STR_MODE_EQUIP_ATTACK"));
    getTitle2Lbl()->setString(LocalizedString("STR_MODE_EQUIP_AREA"));
    _rangeMark = ui::add(this, kTagRangeMark, Sprite::create("mode_tilde.png"), Anchor::kCenter, kRangeMarkPosition);
    return true;
}

void ModeEquipInfoSprite::updateView(int weaponId) {
    const AppData* data = AppData::sharedInstance();
    const WeaponData* chosen = data->getWeaponDataAtId(weaponId);
    const WeaponData* equipped = data->getWeaponDataAtId(data->getPlayerData()->getWeaponId());
    setVisible(chosen && equipped);
    if (!isVisible()) return;

    getRow1().compare(equipped->getAttack(), chosen->getAttack());
    getRow2().compare(equipped->getAttackArea(), chosen->getAttackArea());
    // Must follow compare, which has just written the maximum alone here. Against an equipped
    // reach of 2, a weapon reaching 1 to 3 shows "1   3", while the difference still counts the
    // maximum, +1.
    getChange2Lbl()->setString(ui::attackAreaText(chosen->getAttackAreaMin(), chosen->getAttackArea()));
    _rangeMark->setVisible(chosen->getAttackAreaMin() >= 1);
    // Takes the colour that compare chose, so that the mark and the numbers around it match.
    _rangeMark->setColor(getChange2Lbl()->getColor());
    getCommentLbl()->setString(traitsOf(*chosen));
}
