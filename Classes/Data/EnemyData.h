#pragma once

#include "Classes/Data/BaseData.h"
#include "engine/core/Geometry.h"

/// The fixed stats of one kind of enemy. Rows are built on demand and never saved.
class EnemyData : public BaseData {
public:
    struct Values {
        int identifier = 0;
        std::string name = "";
        int stageId = 0;  ///< The quest whose table holds it. With the type, this names its pictures.
        int type = 0;
        int hp = 0;
        int attack = 0;
        int defense = 0;
        int agility = 0;     ///< The higher, the shorter the wait before an attack.
        int attackArea = 0;  ///< Its reach in tiles.
        int money = 0;
        int exp = 0;
        engine::Size size;  ///< In dots.
        bool isBoss = false;
        bool isCounterAttack = false;  ///< It strikes back at once when hit.
        int continuousAttack = 0;      ///< Further attacks that follow each one in a burst.
        bool isFirstAttack = false;    ///< Its first attack comes without the wait.
    };

    static EnemyData* create() { return engine::make<EnemyData>(); }
    /// Null for an id below 1. An id that the table lacks is an assertion, and gives a row of zeros.
    static EnemyData* create(int id);

    EnemyData() : BaseData("enemyData") {}

    void setValue(const Values& values) { _values = values; }

    int getIdentifier() const { return _values.identifier; }
    void setIdentifier(int value) { _values.identifier = value; }
    const std::string& getName() const { return _values.name; }
    void setName(const std::string& value) { _values.name = value; }
    int getStageId() const { return _values.stageId; }
    void setStageId(int value) { _values.stageId = value; }
    int getType() const { return _values.type; }
    void setType(int value) { _values.type = value; }
    int getHp() const { return _values.hp; }
    void setHp(int value) { _values.hp = value; }
    int getAttack() const { return _values.attack; }
    void setAttack(int value) { _values.attack = value; }
    int getDefense() const { return _values.defense; }
    void setDefense(int value) { _values.defense = value; }
    int getAgility() const { return _values.agility; }
    void setAgility(int value) { _values.agility = value; }
    int getAttackArea() const { return _values.attackArea; }
    void setAttackArea(int value) { _values.attackArea = value; }
    int getMoney() const { return _values.money; }
    void setMoney(int value) { _values.money = value; }
    int getExp() const { return _values.exp; }
    void setExp(int value) { _values.exp = value; }
    engine::Size getSize() const { return _values.size; }
    void setSize(engine::Size value) { _values.size = value; }
    bool getIsBoss() const { return _values.isBoss; }
    void setIsBoss(bool value) { _values.isBoss = value; }
    bool getIsCounterAttack() const { return _values.isCounterAttack; }
    void setIsCounterAttack(bool value) { _values.isCounterAttack = value; }
    int getContinuousAttack() const { return _values.continuousAttack; }
    void setContinuousAttack(int value) { _values.continuousAttack = value; }
    bool getIsFirstAttack() const { return _values.isFirstAttack; }
    void setIsFirstAttack(bool value) { _values.isFirstAttack = value; }
    /// From where it stands to where it is struck, in dots.
    engine::Vec2 getOffsetPosition() const { return _offsetPosition; }
    void setOffsetPosition(engine::Vec2 value) { _offsetPosition = value; }

private:
    Values _values;
    engine::Vec2 _offsetPosition;
};
