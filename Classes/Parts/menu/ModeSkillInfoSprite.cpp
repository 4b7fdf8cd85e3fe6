/*
 * Fills the comparison panel for a skill, setting its present level and value against those of the
 * next level. The words come from a table indexed by skill id, and the numbers from the skill's
 * data and its successor. A skill without a next level hides the panel, as does an id with no
 * skill.
 */
#include "Classes/Parts/menu/ModeSkillInfoSprite.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Utils/LocalizedString.h"

namespace {

// Holds keys for LocalizedString, not the texts themselves.
struct SkillWords {
    const char* stat;  ///< Null for a skill that raises none.
    const char* explanation;
};

/// By skill id, from 1.
// clang-format off
constexpr SkillWords kWords[] = {
    {"STR_MODE_SKILL_HP",      "STR_MODE_SKILL_EXP_HP"},
    {"STR_MODE_SKILL_ATTACK",  "STR_MODE_SKILL_EXP_ATTACK"},
    {"STR_MODE_SKILL_DEFENCE", "STR_MODE_SKILL_EXP_DEFENCE"},
    {"STR_MODE_SKILL_AGILITY", "STR_MODE_SKILL_EXP_AGILITY"},
    {"STR_MODE_SKILL_HEAL",    "STR_MODE_SKILL_EXP_HEAL"},
    {"STR_MODE_SKILL_GUARD",   "STR_MODE_SKILL_EXP_GUARD"},
    {nullptr,                  "STR_MODE_SKILL_EXP_DAMAGE_LB"},
    {nullptr,                  "STR_MODE_SKILL_EXP_LEVEL_LB"},
};
// clang-format on

}  // namespace

bool ModeSkillInfoSprite::init() {
    if (!ModeInfoSprite::init()) return false;
    getTitle1Lbl()->setString(LocalizedString("STR_MODE_SKILL_LV"));
    getCommentLbl()->setOpacity(ui::kCaption);
    return true;
}

void ModeSkillInfoSprite::updateView(int skillId) {
    const SkillData* skill = AppData::sharedInstance()->getSkillDataAtId(skillId);
    const SkillData* next = skill ? skill->getNextData() : nullptr;
    setVisible(next != nullptr);
    if (!next) return;

    getRow1().compare(skill->getLevel(), next->getLevel());
    // It is always one level more, which goes without saying.
    getSub1Lbl()->setString("");

    // The first skill id maps to entry 0. A new skill needs its entry at the matching place, or
    // this reads the wrong words or runs past the table.
    const SkillWords& words = kWords[skillId - SkillId::kHp];
    getTitle2Lbl()->setString(words.stat ? LocalizedString(words.stat) : "");
    if (words.stat) {
        getRow2().compare(skill->getValue(), next->getValue());
    } else {
        // The panel is reused from skill to skill, so the numbers of the last one must be wiped.
        getRow2().clear();
    }
    getCommentLbl()->setString(LocalizedString(words.explanation));
}
