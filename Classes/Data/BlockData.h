#pragma once

#include "Classes/Data/ObjectData.h"

struct BlockValues {
    int identifier = 0;
    std::string name{};
    int stageId = 0;  ///< The quest whose table holds it.
    int type = 0;
    int hp = 0;
    int defense = 0;
    int money = 0;
    int exp = 0;
    engine::Size size;  ///< In dots.
};

/// The fixed stats of one kind of block. Rows are built on demand and never saved.
class BlockData : public ObjectData<BlockValues> {
public:
    static BlockData* create() { return engine::make<BlockData>(); }
    /// Null for an id below 1. An id that the table lacks is an assertion, and gives a row of zeros.
    static BlockData* create(int id);

    BlockData() : ObjectData("blockData") {}
};
