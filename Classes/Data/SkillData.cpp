/*
 * Builds a skill at a given level from the skill list and the level tables, and keeps the hero in
 * step with the levels held. Loading a changed level and buying both end in moveToLevel, which has
 * create build and check a fresh row, copies its values into this one and then hands this one to
 * the player. The caps and the open checks read AppData and its player, so these have to be there
 * before a row is built.
 */
#include "Classes/Data/SkillData.h"

#include <algorithm>

#include "Classes/Data/AppData.h"
#include "Classes/Data/Tables/SkillTable.h"
#include "Classes/Utils/LocalizedString.h"
#include "Classes/Utils/Utils.h"

namespace {

struct Skill {
    int id;
    const char* nameKey;
    int levelMax;
    int brokenLevelMax;  ///< After the level limit break.
    bool startsNew;
};

// clang-format off
constexpr Skill kSkills[] = {
    //id                          name                            cap  broken  new
    { SkillId::kHp,               "STR_MODE_SKILL_TTL_HP",         30,     60, false },
    { SkillId::kAttack,           "STR_MODE_SKILL_TTL_ATTACK",     30,     60, false },
    { SkillId::kDefense,          "STR_MODE_SKILL_TTL_DEFENCE",    30,     60, false },
    { SkillId::kAgility,          "STR_MODE_SKILL_TTL_AGILITY",    30,     30, false },
    { SkillId::kHeal,             "STR_MODE_SKILL_TTL_HEAL",       30,     60, false },
    { SkillId::kGuard,            "STR_MODE_SKILL_TTL_GUARD",      10,     15, true  },
    { SkillId::kDamageLimitBreak, "STR_MODE_SKILL_TTL_DAMAGE_LB",   1,      1, true  },
    { SkillId::kLevelLimitBreak,  "STR_MODE_SKILL_TTL_LEVEL_LB",    1,      1, true  },
};
// clang-format on

constexpr int kUnknownSkillLevelMax = 30;

const Skill* findSkill(int id) {
    const Skill* found = std::ranges::find(kSkills, id, &Skill::id);
    return found == std::end(kSkills) ? nullptr : found;
}

/// The level must be within the skill's cap.
SkillRow rowOf(int id, int level) {
    // Looked up for each id, even those with a table of their own, so the level has to be inside
    // this table too.
    const BasicSkillRow& basic = kBasicSkillTable[level];
    switch (id) {
        case SkillId::kHp: return {level, basic.releasePlayerLevel, basic.hp, basic.price};
        case SkillId::kHeal: return {level, basic.releasePlayerLevel, basic.heal, basic.healPrice};
        case SkillId::kGuard: return kGuardSkillTable[level];
        case SkillId::kDamageLimitBreak: return kDamageLimitBreakTable[level];
        case SkillId::kLevelLimitBreak: return kLevelLimitBreakTable[level];
        default: return {level, basic.releasePlayerLevel, basic.stat, basic.price};
    }
}

std::string nameOf(const Skill& skill, int level) {
    const char* title = LocalizedString(skill.nameKey);
    // The width of 2 keeps names equally long: level 5 gives "LV 5" and level 12 gives "LV12".
    if (skill.levelMax > 1) return engine::format("%s LV%2d", title, level);
    return level > 0 ? title : "";
}

PlayerData& player() {
    return *AppData::sharedInstance()->getPlayerData();
}

}  // namespace

SkillData* SkillData::create(int id, int level) {
    const Skill* skill = findSkill(id);
    if (!skill) return nullptr;
    SkillData* data = create();
    // Set before the check below, because getLevelMax finds the skill by it. Level 31 of kHp is
    // refused until the level limit is broken and its cap goes from 30 to 60; kAgility stays at
    // 30.
    data->_identifier = id;
    if (level < 0 || level > data->getLevelMax()) return nullptr;

    const SkillRow row = rowOf(id, level);
    data->addIdToKeyPrefix(id);
    data->setData(nameOf(*skill, level), level, row.value, row.price, row.releasePlayerLevel);
    data->_isNew = skill->startsNew;
    return data;
}

void SkillData::loadData() {
    const int currentLevel = _level;
    BaseData::loadData();
    // The base class has loaded the saved level straight into _level, while the name, value and
    // price still belong to the old one. Putting the old level back keeps the row whole if
    // moveToLevel then refuses, as it does for a saved 45 while the cap is 30.
    const int savedLevel = std::exchange(_level, currentLevel);
    if (savedLevel != currentLevel) moveToLevel(savedLevel);
}

void SkillData::setData(const std::string& name, int level, int value, int price, int releasePlayerLevel,
                        int releaseWeaponCnt) {
    _name = name;
    _level = level;
    _value = value;
    _price = price;
    _releasePlayerLevel = releasePlayerLevel;
    _releaseWeaponCnt = releaseWeaponCnt;
}

void SkillData::setData(const SkillData* other) {
    setData(other->_name, other->_level, other->_value, other->_price, other->_releasePlayerLevel);
}

std::string SkillData::getShortName() const {
    return Utils::strReplace(_name, "げんかい", "");
}

int SkillData::getLevelMax() const {
    const Skill* skill = findSkill(_identifier);
    if (!skill) return kUnknownSkillLevelMax;
    return player().getIsLevelLimitBroken() ? skill->brokenLevelMax : skill->levelMax;
}

bool SkillData::getIsOpen() const {
    const bool needsEpisode1 = _identifier == SkillId::kGuard || _identifier == SkillId::kDamageLimitBreak;
    if (needsEpisode1 && !AppData::sharedInstance()->getIsQuestEp1Cleared()) return false;
    if (_identifier == SkillId::kLevelLimitBreak && player().getLevel() < PlayerData::kNormalLevelMax) return false;
    return getIsOpenByWeaponCnt() && getIsOpenByPlayerLevel();
}

bool SkillData::getIsOpenByWeaponCnt() const {
    return _releaseWeaponCnt <= AppData::sharedInstance()->getWeaponCnt();
}

bool SkillData::getIsOpenByPlayerLevel() const {
    return _releasePlayerLevel <= player().getLevel();
}

SkillData* SkillData::getNextData() const {
    SkillData* next = create(_identifier, _level + 1);
    // create takes the mark from the skill list, so a mark already cleared would come back without
    // this.
    if (next) next->_isNew = _isNew;
    return next;
}

bool SkillData::buy() {
    return moveToLevel(_level + 1);
}

bool SkillData::moveToLevel(int level) {
    // Built before anything changes, so a level below 0 or above the cap leaves this row and the
    // player as they were.
    const SkillData* row = create(_identifier, level);
    if (!row) return false;
    setData(row);
    updatePlayerData();
    _isBought = true;
    return true;
}

void SkillData::updatePlayerData() {
    player().setSkillData(this);
}
