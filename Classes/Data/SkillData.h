#pragma once

#include "Classes/Data/BaseData.h"

/// One skill at one level. The rows that AppData holds are the levels the player has, and are saved; any other is built
/// to be looked at, such as the next level on the skill screen.
class SkillData : public BaseData {
public:
    static SkillData* create() { return engine::make<SkillData>(); }
    /// Null when there is no such skill or level, or the level is above the cap now in force.
    static SkillData* create(int id, int level);

    SkillData() : BaseData("skillData") {}

    /// A saved level that cannot be built is passed over.
    void loadData() override;

    void setData(const std::string& name, int level, int value, int price, int releasePlayerLevel,
                 int releaseWeaponCnt = 0);
    /// Takes another level's values, and keeps its own id and marks.
    void setData(const SkillData* other);

    int getIdentifier() const { return _identifier; }
    /// With the level, unless it is a limit break.
    const std::string& getName() const { return _name; }
    /// Without the Japanese word for "limit", where room is short.
    std::string getShortName() const;
    int getLevel() const { return _level; }
    /// The level limit break raises it for most skills.
    int getLevelMax() const;
    int getValue() const { return _value; }
    /// Of reaching this level from the one below.
    int getPrice() const { return _price; }
    int getReleasePlayerLevel() const { return _releasePlayerLevel; }
    int getReleaseWeaponCnt() const { return _releaseWeaponCnt; }
    bool getIsNew() const { return _isNew; }
    void setIsNew(bool value) { _isNew = value; }
    bool getIsBought() const { return _isBought; }
    void setIsBought(bool value) { _isBought = value; }

    /// Whether the player may buy this level; ask it of the next one.
    bool getIsOpen() const;
    bool getIsOpenByWeaponCnt() const;
    bool getIsOpenByPlayerLevel() const;

    /// A new row one level up, with this one's new mark; null at the cap.
    SkillData* getNextData() const;
    /// Goes up one level; false at the cap. The caller pays and saves.
    bool buy();
    /// Gives the hero this level's value.
    void updatePlayerData();

private:
    SavedFields savedFields() override { return {{"level", &_level}, {"isNew", &_isNew}}; }
    bool moveToLevel(int level);

    int _identifier = 0;
    std::string _name;
    int _level = 0;
    int _value = 0;
    int _price = 0;
    bool _isNew = false;
    bool _isBought = false;
    int _releasePlayerLevel = 0;
    int _releaseWeaponCnt = 0;
};
