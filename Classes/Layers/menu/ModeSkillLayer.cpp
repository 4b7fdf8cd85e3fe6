/*
 * Lists the skills and sells the next step of the chosen one. A row carries the id of a skill, but
 * price and availability are read from another record, the one that follows it. As in the weapon
 * shop, a tap only stores the id, and the purchase looks the records up again from it.
 */
#include "Classes/Layers/menu/ModeSkillLayer.h"

#include <algorithm>

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/ModeSkillInfoSprite.h"
#include "Classes/Parts/menu/ModeSkillViewSprite.h"
#include "Classes/Parts/menu/SkillListLayer.h"
#include "Classes/Utils/OsUtils.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kLineBought = 3;

// Skills below `kGuard` are listed from the start, and `kGuard` itself once episode 1 is cleared.
// Those above it need that too, and must also have a next step that is open or no next step at
// all, so a finished one stays in the list.
bool isListed(const SkillData& skill) {
    if (skill.getIdentifier() < SkillId::kGuard) return true;
    if (!AppData::sharedInstance()->getIsQuestEp1Cleared()) return false;
    if (skill.getIdentifier() == SkillId::kGuard) return true;
    // A limit break stays a secret until it can be bought.
    const SkillData* next = skill.getNextData();
    return !next || next->getIsOpen();
}

}  // namespace

bool ModeSkillLayer::init() {
    return initShop("STR_MODE_SKILL", ModeSkillInfoSprite::create());
}

ListLayer* ModeSkillLayer::createList() {
    return make<SkillListLayer>();
}

void ModeSkillLayer::initView() {
    welcome(ModeSkillViewSprite::create(), AppData::sharedInstance()->getIsNewSkill());
}

void ModeSkillLayer::updateView() {
    std::vector<int> ids;
    for (const SkillData* skill : AppData::sharedInstance()->getSkillDataList()) {
        if (isListed(*skill)) ids.push_back(skill->getIdentifier());
    }
    // The list reads its ids backwards, and the skills are to keep their order.
    std::ranges::reverse(ids);
    getListLayer()->updateIdArr(std::move(ids));
    ModeShopLayer::updateView();
}

void ModeSkillLayer::updateCmd() {
    // There may be no offer, as when no row is chosen, and the button is then disabled.
    const SkillData* offer = SkillListMenuItem::offerFor(getChosenId());
    setCmdEnabled(offer && !offer->getIsBought() && offer->getIsOpen() &&
                  AppData::sharedInstance()->getMoneyData()->canUseAmount(offer->getPrice()));
}

void ModeSkillLayer::onListClicked(ListMenuItem* row) {
    ModeShopLayer::onListClicked(row);
    log("skillId：%dを選択しました。", getChosenId());
    SkillData* skill = AppData::sharedInstance()->getSkillDataAtId(getChosenId());
    if (!skill) return;
    // Done before `showChoice` refreshes the list, so the row loses its mark on this very tap.
    markAsSeen(skill);
    getStrip<ModeSkillViewSprite>()->updateSkill(getChosenId());
    showChoice();
}

void ModeSkillLayer::onBuyClicked(MenuItem* /*button*/) {
    const AppData* data = AppData::sharedInstance();
    SkillData* skill = data->getSkillDataAtId(getChosenId());
    const SkillData* next = skill ? skill->getNextData() : nullptr;
    // The order of the tests matters: `useAmount` takes the gold, so it comes last, when nothing
    // else can stop the purchase.
    if (!next || next->getIsBought() || !data->getMoneyData()->useAmount(next->getPrice())) return;

    // Called on the chosen skill, although the price came from the next one.
    skill->buy();
    // Experience saved up at the old level limit counts now.
    data->getPlayerData()->updateExp();
    // Purse and skill are saved separately here, and both are needed: with just one of them, gold
    // and skill would disagree after a restart.
    skill->saveData(false);
    data->getMoneyData()->saveData(true);
    OsUtils::sharedUtils()->sendAnalyticsEvent("Skill", "Buy", format("%d_%d", getChosenId(), skill->getLevel()), 0);

    // Before `closeDeal`, which clears the choice and refreshes the strip along with the list.
    getStrip<ModeSkillViewSprite>()->buySkill();
    closeDeal(kLineBought);
}
