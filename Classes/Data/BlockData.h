#pragma once

#include "Classes/Data/BaseData.h"
#include "engine/core/Geometry.h"

/// The fixed stats of one kind of block. Rows are built on demand and never saved.
class BlockData : public BaseData {
public:
    struct Values {
        int identifier = 0;
        std::string name = "";
        int stageId = 0;  ///< The quest whose table holds it.
        int type = 0;
        int hp = 0;
        int defense = 0;
        int money = 0;
        int exp = 0;
        engine::Size size;  ///< In dots.
    };

    static BlockData* create() { return engine::make<BlockData>(); }
    /// Null for an id below 1. An id that the table lacks is an assertion, and gives a row of zeros.
    static BlockData* create(int id);

    BlockData() : BaseData("blockData") {}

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

private:
    Values _values;
};
