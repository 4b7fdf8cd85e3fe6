/*
 * Fills a row with what the player can buy next for one skill. offerFor picks the level on offer,
 * and updateView lays out name, cap and new mark from left to right, each measured from the one
 * before. It then writes the value and places the lock against it, so these steps must keep their
 * order.
 */
#include "Classes/Parts/menu/SkillListLayer.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {
enum Tag { kTagNewMark = 106, kTagPrice, kTagLock, kTagLevelCap };
}

const SkillData* SkillListMenuItem::offerFor(int skillId) {
    const SkillData* skill = AppData::sharedInstance()->getSkillDataAtId(skillId);
    const SkillData* next = skill ? skill->getNextData() : nullptr;
    return next ? next : skill;
}

bool SkillListMenuItem::init() {
    if (!initWithTags(kTagNewMark, kTagPrice, kTagLock)) return false;
    _levelCap = ui::add(this, kTagLevelCap, ui::label(), Anchor::kRight);
    _levelCap->setOpacity(ui::kDim);
    return true;
}

void SkillListMenuItem::setAnchorPoint(Vec2 anchor) {
    ShopListMenuItem::setAnchorPoint(anchor);
    _levelCap->setPositionY(getContentSize().height / 2);
}

void SkillListMenuItem::updateView() {
    const SkillData* offer = offerFor(getIdentifier());
    setVisible(offer != nullptr);
    if (!offer) return;

    const bool isOpen = offer->getIsOpen();
    // At the cap offerFor falls back to the current level, which is how a bought offer can turn up
    // here.
    setEnabled(isOpen && !offer->getIsBought());
    getNameLabel()->setString(offer->getName());

    const bool hasLevels = offer->getLevelMax() > 1;
    _levelCap->setVisible(hasLevels);
    // Emptied as well as hidden, since the new mark is still placed after this label.
    _levelCap->setString(hasLevels ? format("/%2d", offer->getLevelMax()) : "");
    _levelCap->setPositionX(columnAfter(getNameLabel(), kMarkGap));
    showNewMark(offer->getIsNew(), columnAfter(_levelCap, kMarkGap));

    if (offer->getIsBought()) {
        showSold();
    } else if (isOpen) {
        showPrice(offer->getPrice());
    } else {
        // When the player's level is already high enough, something else keeps the skill shut, and
        // the lock stands without text.
        showRequirement(offer->getIsOpenByPlayerLevel() ? "" : format("LV%d", offer->getReleasePlayerLevel()));
    }
    showLock(!isOpen);
}
