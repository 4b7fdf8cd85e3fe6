/*
 * Lists the weapons and turns a tap on a row into a comparison, and a press of the button into a
 * purchase, an equip or both. The list is built anew from the save at each `updateView`. Between a
 * tap and a press only the chosen id is kept, and each handler looks the weapon up again and stops
 * if there is none. Money, weapon and hero are changed first and then saved together.
 */
#include "Classes/Layers/menu/ModeEquipLayer.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Parts/menu/ModeEquipInfoSprite.h"
#include "Classes/Parts/menu/ModeEquipViewSprite.h"
#include "Classes/Parts/menu/WeaponListLayer.h"
#include "Classes/Utils/OsUtils.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Numbers of the shop's spoken lines, carried on from the 1 and 2 that `ModeShopLayer` uses: 3
// leads to the text `STR_MODE_EQUIP_TLK_03`.
enum Line { kLineBought = 3, kLineEquipped };

// Last ids of the first two episodes. Weapon 16 may be hinted at from the start, 17 to 20 once
// episode 1 is cleared, and 21 onwards once episode 2 is.
constexpr int kLastEp1WeaponId = 16;
constexpr int kLastEp2WeaponId = 20;

/// A locked weapon of a later episode would give away that there is one.
bool mayHintAt(int weaponId) {
    const AppData* data = AppData::sharedInstance();
    if (weaponId <= kLastEp1WeaponId) return true;
    return weaponId <= kLastEp2WeaponId ? data->getIsQuestEp1Cleared() : data->getIsQuestEp2Cleared();
}

// Payment comes first, so a refusal leaves the weapon as it was. Saving is left to the caller.
bool buy(WeaponData& weapon) {
    if (!AppData::sharedInstance()->getMoneyData()->useAmount(weapon.getPrice())) return false;
    weapon.setIsBought(true);
    OsUtils::sharedUtils()->sendAnalyticsEvent("Weapon", "Buy", std::to_string(weapon.getIdentifier()), 0);
    return true;
}

}  // namespace

bool ModeEquipLayer::init() {
    return initShop("STR_MODE_EQUIP", make<ModeEquipInfoSprite>());
}

ListLayer* ModeEquipLayer::createList() {
    return make<WeaponListLayer>();
}

void ModeEquipLayer::initView() {
    welcome(ModeEquipViewSprite::create(), AppData::sharedInstance()->getIsNewWeapon());
}

void ModeEquipLayer::updateView() {
    AppData* data = AppData::sharedInstance();
    // Comes before the loop, which sorts the weapons by whether they are open.
    data->updateReleaseWeaponData();

    std::vector<int> ids;
    const WeaponData* next = nullptr;
    for (const WeaponData* weapon : data->getWeaponDataList()) {
        if (weapon->getIsOpen()) {
            ids.push_back(weapon->getIdentifier());
        } else if (!next && !weapon->getIsSecret()) {
            next = weapon;
        }
    }
    // Only the first locked weapon that isn't secret is considered. If it may not be hinted at, no
    // later one takes its place and the list ends with the open ones.
    if (next && mayHintAt(next->getIdentifier())) ids.push_back(next->getIdentifier());
    getListLayer()->updateIdArr(std::move(ids));
    ModeShopLayer::updateView();
}

void ModeEquipLayer::updateCmd() {
    const AppData* data = AppData::sharedInstance();
    const WeaponData* weapon = data->getWeaponDataAtId(getChosenId());
    // With no weapon chosen this is false, and the button shows the buy picture, disabled. An
    // owned weapon needs no gold, so its price isn't looked at.
    const bool isOwned = weapon && weapon->getIsBought();
    ui::setButtonFrames(getCmdButton(), isOwned ? "mode_btn_equip" : "mode_btn_buy", ui::ButtonKind::Switchable);
    setCmdEnabled(isOwned || (weapon && weapon->getIsOpen() && data->getMoneyData()->canUseAmount(weapon->getPrice())));
}

void ModeEquipLayer::onListClicked(ListMenuItem* row) {
    ModeShopLayer::onListClicked(row);
    log("weaponId：%dを選択しました。", getChosenId());
    WeaponData* weapon = AppData::sharedInstance()->getWeaponDataAtId(getChosenId());
    if (!weapon) return;
    // Before `showChoice`, which refreshes the list, so that the row is redrawn without its mark.
    markAsSeen(weapon);
    getStrip<ModeEquipViewSprite>()->updateWeapon(getChosenId());
    showChoice();
}

void ModeEquipLayer::onBuyClicked(MenuItem* /*button*/) {
    AppData* data = AppData::sharedInstance();
    WeaponData* weapon = data->getWeaponDataAtId(getChosenId());
    if (!weapon) return;
    // Read before `buy` sets the flag, since the closing line depends on how things stood before
    // the press.
    const bool wasOwned = weapon->getIsBought();
    if (!wasOwned && !buy(*weapon)) return;

    data->getPlayerData()->setWeaponId(getChosenId());
    data->saveData(true);
    getStrip<ModeEquipViewSprite>()->equipWeapon();
    closeDeal(wasOwned ? kLineEquipped : kLineBought);
}
