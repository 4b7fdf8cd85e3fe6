#pragma once

#include "Classes/Data/BaseData.h"

/// One block of the hero's stats: what his level, his weapon or his skills give him. It is never saved.
class PlayerBaseData : public BaseData {
public:
    static PlayerBaseData* create() { return engine::make<PlayerBaseData>(); }

    int getHp() const { return _hp; }
    void setHp(int value) { _hp = value; }
    int getAttack() const { return _attack; }
    void setAttack(int value) { _attack = value; }
    int getDefense() const { return _defense; }
    void setDefense(int value) { _defense = value; }
    int getAgility() const { return _agility; }
    void setAgility(int value) { _agility = value; }
    int getAttackAreaMin() const { return _attackAreaMin; }
    void setAttackAreaMin(int value) { _attackAreaMin = value; }
    int getAttackAreaMax() const { return _attackAreaMax; }
    void setAttackAreaMax(int value) { _attackAreaMax = value; }
    int getHeal() const { return _heal; }
    void setHeal(int value) { _heal = value; }
    int getGuard() const { return _guard; }
    void setGuard(int value) { _guard = value; }
    std::int64_t getExp() const { return _exp; }
    void setExp(std::int64_t value) { _exp = value; }

    void setData(int hp, int attack, int defense, int agility, int attackAreaMax, int heal, std::int64_t exp) {
        _hp = hp;
        _attack = attack;
        _defense = defense;
        _agility = agility;
        _attackAreaMax = attackAreaMax;
        _heal = heal;
        _exp = exp;
    }

private:
    int _hp = 0;
    int _attack = 0;
    int _defense = 0;
    int _agility = 0;
    int _attackAreaMin = 0;  ///< In tiles, like the next.
    int _attackAreaMax = 0;
    int _heal = 0;
    int _guard = 0;
    std::int64_t _exp = 0;  ///< In a level's block, the total at which the level is reached.
};
