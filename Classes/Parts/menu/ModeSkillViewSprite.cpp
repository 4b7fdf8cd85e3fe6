/*
 * Shows the chosen skill's picture and plays its purchase. Choosing a skill slides its picture in;
 * buying sends that picture to the hero while a coloured ring opens, and its arrival redraws him.
 * `_skillId` links the steps and drops back to 0 once a purchase takes the picture.
 */
#include "Classes/Parts/menu/ModeSkillViewSprite.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

constexpr int kTagSkill = 101;
constexpr Vec2 kRest{60, 3};
/// The level whose ring is the largest.
constexpr float kFullRingLevel = 30;

}  // namespace

Color ModeSkillViewSprite::getSkillColor(int skillId) {
    switch (skillId) {
        case SkillId::kHp: return {200, 255, 200};
        case SkillId::kAttack: return {255, 180, 160};
        case SkillId::kDefense: return {180, 200, 240};
        case SkillId::kAgility: return {255, 255, 160};
        case SkillId::kHeal: return {180, 240, 255};
        default: return kWhite;
    }
}

void ModeSkillViewSprite::updateSkill(int skillId) {
    if (skillId == _skillId || !AppData::sharedInstance()->getSkillDataAtId(skillId)) return;
    _skillId = skillId;
    slideIn(ui::place(createWithShadow(format("mode_skill_%02d.png", skillId)), Anchor::kBottom), kTagSkill, kTagSkill,
            kRest);
}

void ModeSkillViewSprite::buySkill() {
    const SkillData* skill = AppData::sharedInstance()->getSkillDataAtId(_skillId);
    if (!skill || !handToHero([this](Node* picture) { onBuySkillEnded(picture); })) return;
    // Level 15 asks for 15 / 30 = 0.5, and any level past 30 gets the same ring as 30, since
    // showEffGet caps the rate at 1.
    showEffGet(static_cast<float>(skill->getLevel()) / kFullRingLevel, getSkillColor(_skillId));
    // Now, and not on arrival: another may have been chosen by then.
    _skillId = 0;
}

void ModeSkillViewSprite::onBuySkillEnded(Node* picture) {
    // handToHero has lowered its flag by now, so this reaches the hero.
    updateView();
    ui::playEffect(kEffSkill);
    onRemoveEnded(picture);
}
