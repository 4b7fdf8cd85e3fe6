/*
 * Turns the hero's experience, weapon and skills into his stats. Experience decides the level:
 * setExp caps it, looks up the level and has that level's block put in place. The weapon and skill
 * setters fill two more blocks, and the stat getters add up all three on each call, so no total is
 * stored that could go stale. The weapon catalogue in AppData must be filled before init, which
 * equips the first weapon from it.
 */
#include "Classes/Data/PlayerData.h"

#include <algorithm>

#include "Classes/Data/AppData.h"
#include "Classes/Data/Tables/LevelTable.h"
#include "Classes/Utils/Saturating.h"
#include "engine/core/Log.h"

namespace {

// A limit, and what its limit break raises it to.
constexpr int kDamageLimit = 9'999;
constexpr int kBrokenDamageLimit = 99'999;
constexpr int kHpLimit = 9'999;
constexpr int kBrokenHpLimit = 19'999;
constexpr int kStatLimit = 255;
constexpr int kBrokenStatLimit = 511;
// The row count serves as the highest level, so the table needs one row per level, in order from
// 1.
constexpr int kBrokenLevelMax = std::size(kLevelTable);

constexpr int kAttackAreaLimit = 99;

// The level is that of the last row whose threshold is not above exp, so reaching a threshold
// exactly is enough. With thresholds 0, 10 and 30, an exp of 10 finds the 30 row as the first
// unreached and gives level 2. The table must be sorted by exp.
int levelAt(std::int64_t exp) {
    const auto firstUnreached = std::ranges::upper_bound(kLevelTable, exp, {}, &LevelRow::exp);
    return firstUnreached == std::begin(kLevelTable) ? 1 : std::prev(firstUnreached)->level;
}

}  // namespace

bool PlayerData::init() {
    updateExp();
    setWeaponId(WeaponId::kFirst);
    return true;
}

void PlayerData::loadData() {
    // Kept because loading overwrites the member. If weapon 1 is equipped and the save names an id
    // without a row, 1 is put back first, the setter rejects the stored id, and 1 stays.
    const int equippedId = _weaponId;
    BaseData::loadData();
    updateExp();
    // The stored id has yet to pass the setter, which keeps the equipped weapon when there is no such row.
    setWeaponId(std::exchange(_weaponId, equippedId));
}

// Experience beyond the limit is kept but gives no level until the limit rises.
void PlayerData::updateLevel(int level) {
    level = std::min(level, getLevelMax());
    if (level == _level) return;
    _level = level;
    _levelBaseData = getPlayerBaseData(level);
}

// Levels above the limit get the limit's row instead of reading past the table; getTargetExp
// depends on this. A level below 1 is an assertion and gives a block of zeros.
PlayerBaseData* PlayerData::getPlayerBaseData(int level) const {
    PlayerBaseData* block = PlayerBaseData::create();
    if (level < 1) {
        engine::assertionFailed(kUnsupportedId);
        return block;
    }
    const LevelRow& row = kLevelTable[std::min(level, getLevelMax()) - 1];
    block->setData(row.hp, row.attack, row.defense, row.agility, 0, 0, row.exp);
    return block;
}

// Only the four stats become differences. The block's experience stays the total for toLevel.
PlayerBaseData* PlayerData::getSubPlayerBaseData(int fromLevel, int toLevel) const {
    const PlayerBaseData* from = getPlayerBaseData(fromLevel);
    PlayerBaseData* gains = getPlayerBaseData(toLevel);
    gains->setHp(gains->getHp() - from->getHp());
    gains->setAttack(gains->getAttack() - from->getAttack());
    gains->setDefense(gains->getDefense() - from->getDefense());
    gains->setAgility(gains->getAgility() - from->getAgility());
    return gains;
}

void PlayerData::setExp(std::int64_t exp) {
    _exp = std::min(exp, kExpMax);
    updateLevel(levelAt(_exp));
}

// Both records are taken before setExp changes the level, so the old and new levels can be
// compared afterwards. The gain is recorded in full even when the cap cuts it: at 99,999,990 a
// gain of 50 adds only 9.
void PlayerData::addExp(std::int64_t gain) {
    _lastExp = gain;
    _lastLevel = _level;
    setExp(saturatingAdd(_exp, gain));
}

void PlayerData::updateExp() {
    setExp(_exp);
    _lastLevel = _level;
}

// At the limit, level + 1 is cut back to the current level, so this returns a threshold already
// passed.
std::int64_t PlayerData::getTargetExp() const {
    return getPlayerBaseData(_level + 1)->getExp();
}

std::int64_t PlayerData::getNextLevelExp() const {
    return std::max<std::int64_t>(saturatingSub(getTargetExp(), _exp), 0);
}

float PlayerData::getNextLevelExpRate() const {
    const auto start = static_cast<double>(_levelBaseData->getExp());
    const double span = static_cast<double>(getTargetExp()) - start;
    // The span is 0 at the limit, which would divide by zero below. Otherwise, with a start of
    // 100, a target of 300 and 150 earned, the rate is 50 / 200 = 0.25.
    if (span < 1) return 1;
    return static_cast<float>(std::clamp((static_cast<double>(_exp) - start) / span, 0.0, 1.0));
}

// Copies the numbers into the block, so if the weapon's own data changes later, this must be
// called again for the stats to follow.
void PlayerData::setWeaponId(int id) {
    const WeaponData* weapon = AppData::sharedInstance()->getWeaponDataAtId(id);
    if (!weapon) return;
    _weaponId = id;
    _weaponBaseData->setAttack(weapon->getAttack());
    _weaponBaseData->setAttackAreaMin(weapon->getAttackAreaMin());
    _weaponBaseData->setAttackAreaMax(weapon->getAttackArea());
}

bool PlayerData::changeWearId() {
    // In the order of the search: the costumes after the worn one, round to that one itself.
    engine::RefVector<WearData> costumes = AppData::sharedInstance()->getWearDataList();
    const auto worn = std::ranges::find(costumes, _wearId, &WearData::getIdentifier);
    // With costumes 1 to 4 and 2 worn, the order becomes 3, 4, 1, 2. The list is a local copy, so
    // the catalogue keeps its order.
    if (worn != costumes.end()) std::rotate(costumes.begin(), std::next(worn), costumes.end());

    const auto next = std::ranges::find_if(costumes, &WearData::getIsBought);
    if (next == costumes.end() || (*next)->getIdentifier() == _wearId) return false;
    _wearId = (*next)->getIdentifier();
    (*next)->setIsNew(false);
    return true;
}

void PlayerData::setSkillData(const SkillData* skill) {
    const int value = skill->getValue();
    switch (skill->getIdentifier()) {
        case SkillId::kHp: _skillBaseData->setHp(value); break;
        case SkillId::kAttack: _skillBaseData->setAttack(value); break;
        case SkillId::kDefense: _skillBaseData->setDefense(value); break;
        case SkillId::kAgility: _skillBaseData->setAgility(value); break;
        case SkillId::kHeal: _skillBaseData->setHeal(value); break;
        case SkillId::kGuard: _skillBaseData->setGuard(value); break;
        case SkillId::kDamageLimitBreak: _damageUnlockLevel = value; break;
        case SkillId::kLevelLimitBreak:
            _levelUnlockLevel = value;
            // Experience held back by the old limit may already be enough for a higher level, so
            // the level is worked out again.
            setExp(_exp);
            break;
        default: break;
    }
}

int PlayerData::sumOfBlocks(int (PlayerBaseData::*stat)() const) const {
    const PlayerBaseData* blocks[] = {_levelBaseData, _weaponBaseData, _skillBaseData};
    return saturatingSum(blocks, stat);
}

// The higher limit applies even before the limit break: a sum of 12,000 is returned whole while
// getHpMax still says 9,999.
int PlayerData::getHp() const {
    return std::min(sumOfBlocks(&PlayerBaseData::getHp), kBrokenHpLimit);
}

// Some weapons make level and skills count for nothing. The lookup relies on setWeaponId storing
// only ids that it has found.
int PlayerData::getAttack() const {
    const bool isWeaponAlone = AppData::sharedInstance()->getWeaponDataAtId(_weaponId)->getIsAttackIgnoring();
    return isWeaponAlone ? _weaponBaseData->getAttack() : sumOfBlocks(&PlayerBaseData::getAttack);
}

int PlayerData::getDefense() const {
    return std::min(sumOfBlocks(&PlayerBaseData::getDefense), kBrokenStatLimit);
}

int PlayerData::getAgility() const {
    return std::min(sumOfBlocks(&PlayerBaseData::getAgility), kStatLimit);
}

int PlayerData::getAttackAreaMin() const {
    return std::max(sumOfBlocks(&PlayerBaseData::getAttackAreaMin), 0);
}

int PlayerData::getAttackAreaMax() const {
    return std::min(sumOfBlocks(&PlayerBaseData::getAttackAreaMax), kAttackAreaLimit);
}

int PlayerData::getHeal() const {
    return std::min(sumOfBlocks(&PlayerBaseData::getHeal), kBrokenStatLimit);
}

int PlayerData::getGuard() const {
    return std::min(sumOfBlocks(&PlayerBaseData::getGuard), kStatLimit);
}

int PlayerData::getDamageMax() const {
    return _damageUnlockLevel == 1 ? kBrokenDamageLimit : kDamageLimit;
}

int PlayerData::getLevelMax() const {
    return getIsLevelLimitBroken() ? kBrokenLevelMax : kNormalLevelMax;
}

int PlayerData::getHpMax() const {
    return getIsLevelLimitBroken() ? kBrokenHpLimit : kHpLimit;
}

int PlayerData::getStatScale() const {
    return getIsLevelLimitBroken() ? kBrokenStatLimit : kStatLimit;
}

int PlayerData::getAgilityMax() const {
    return kStatLimit;
}

int PlayerData::getGuardMax() const {
    return kStatLimit;
}
