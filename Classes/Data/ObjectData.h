/*
 * Keeps one row as a plain struct and gives outside code access to the fields that both kinds of
 * row share. The accessors use those fields by name, so a new row struct must have them all,
 * spelled alike.
 */
#pragma once

#include "Classes/Data/BaseData.h"
#include "engine/core/Geometry.h"

/// What the catalogue rows of blocks and enemies have in common. `RowValues` holds a row's fields.
template <class RowValues>
class ObjectData : public BaseData {
public:
    using Values = RowValues;
    using BaseData::BaseData;

    // Replaces the whole row: a field that the caller leaves out of the struct goes back to its
    // default.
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
    int getDefense() const { return _values.defense; }
    void setDefense(int value) { _values.defense = value; }
    int getMoney() const { return _values.money; }
    void setMoney(int value) { _values.money = value; }
    int getExp() const { return _values.exp; }
    void setExp(int value) { _values.exp = value; }
    engine::Size getSize() const { return _values.size; }
    void setSize(engine::Size value) { _values.size = value; }

protected:
    // Protected so that a subclass can reach the fields that only its own struct has.
    Values _values;
};
