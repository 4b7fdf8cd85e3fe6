#pragma once

#include "Classes/Data/Ids.h"
#include "Classes/Data/PlayerBaseData.h"

class SkillData;

/// The hero as he is saved: experience, weapon and costume. His level follows from the experience, and his stats are
/// the sums of what level, weapon and skills give.
class PlayerData : public BaseData {
public:
    static constexpr std::int64_t kExpMax = 99'999'999;
    /// The highest level before the level limit break.
    static constexpr int kNormalLevelMax = 99;

    PlayerData() : BaseData("playerData") {}

    bool init() override;
    void loadData() override;

    int getLevel() const { return _level; }
    /// The level before the last gain of experience.
    int getLastLevel() const { return _lastLevel; }
    void updateLevel(int level);
    /// A new block with the stats of a level, or of the highest level allowed when that is lower.
    PlayerBaseData* getPlayerBaseData(int level) const;
    /// A new block with what is gained between two levels.
    PlayerBaseData* getSubPlayerBaseData(int fromLevel, int toLevel) const;

    std::int64_t getExp() const { return _exp; }
    /// The last gain.
    std::int64_t getLastExp() const { return _lastExp; }
    void setExp(std::int64_t exp);
    void addExp(std::int64_t gain);
    /// Applies a new level limit without it counting as a level-up.
    void updateExp();
    /// Still to be earned for the next level; 0 at the limit.
    std::int64_t getNextLevelExp() const;
    /// How far along the way to the next level, 0 to 1; 1 at the limit.
    float getNextLevelExpRate() const;

    /// Always a weapon of the catalogue.
    int getWeaponId() const { return _weaponId; }
    /// Equips the weapon, bought or not. An id without a row changes nothing.
    void setWeaponId(int id);
    /// As the save had it, so it may name no costume.
    int getWearId() const { return _wearId; }
    void setWearId(int value) { _wearId = value; }
    /// Puts on the next costume he owns; false when there is no other.
    bool changeWearId();

    /// Takes the skill's value in place of the one it gave before.
    void setSkillData(const SkillData* skill);
    int getDamageUnlockLevel() const { return _damageUnlockLevel; }
    int getLevelUnlockLevel() const { return _levelUnlockLevel; }
    bool getIsLevelLimitBroken() const { return _levelUnlockLevel == 1; }

    // His stats, each within its cap.
    int getHp() const;
    int getAttack() const;
    int getDefense() const;
    int getAgility() const;
    int getAttackAreaMin() const;
    int getAttackAreaMax() const;
    int getHeal() const;
    int getGuard() const;

    /// The most that one hit of his can deal.
    int getDamageMax() const;
    int getLevelMax() const;

    // The top of each stat's scale on the screens. A stat may be higher.
    int getHpMax() const;
    int getAttackMax() const { return getStatScale(); }
    int getDefenseMax() const { return getStatScale(); }
    int getHealMax() const { return getStatScale(); }
    int getAgilityMax() const;
    int getGuardMax() const;

private:
    SavedFields savedFields() override { return {{"exp", &_exp}, {"weaponId", &_weaponId}, {"wearId", &_wearId}}; }
    int sumOfBlocks(int (PlayerBaseData::*stat)() const) const;
    int getStatScale() const;
    /// The total experience of the next level, or at the limit of this one.
    std::int64_t getTargetExp() const;

    engine::RefPtr<PlayerBaseData> _levelBaseData = PlayerBaseData::create();
    engine::RefPtr<PlayerBaseData> _weaponBaseData = PlayerBaseData::create();
    engine::RefPtr<PlayerBaseData> _skillBaseData = PlayerBaseData::create();
    int _level = 0;
    int _lastLevel = 0;
    std::int64_t _exp = 0;
    std::int64_t _lastExp = 0;
    int _weaponId = 0;
    int _wearId = WearId::kFirst;
    int _damageUnlockLevel = 0;
    int _levelUnlockLevel = 0;
};
