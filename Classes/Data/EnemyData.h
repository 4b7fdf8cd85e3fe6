#pragma once

#include "Classes/Data/ObjectData.h"

struct EnemyValues {
    int identifier = 0;
    std::string name{};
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

/// The fixed stats of one kind of enemy. Rows are built on demand and never saved.
class EnemyData : public ObjectData<EnemyValues> {
public:
    static EnemyData* create() { return engine::make<EnemyData>(); }
    /// Null for an id below 1. An id that the table lacks is an assertion, and gives a row of zeros.
    static EnemyData* create(int id);

    EnemyData() : ObjectData("enemyData") {}

    int getAttack() const { return _values.attack; }
    void setAttack(int value) { _values.attack = value; }
    int getAgility() const { return _values.agility; }
    void setAgility(int value) { _values.agility = value; }
    int getAttackArea() const { return _values.attackArea; }
    void setAttackArea(int value) { _values.attackArea = value; }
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
    engine::Vec2 _offsetPosition;
};
