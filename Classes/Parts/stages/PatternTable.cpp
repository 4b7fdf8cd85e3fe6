/*
 * Turns patterns into blocks and enemies on a stage. placeFromTable picks the row and the variant,
 * and placePattern parses the line and works through it group by group. For each group it makes a
 * tower at every foot, creates the objects in written order, and only then calls initView on the
 * towers. The table of towers starts empty for each group, so two groups never share a tower.
 */
#include "Classes/Parts/stages/PatternTable.h"

#include <algorithm>

#include "Classes/Parts/battle/StageSprite.h"
#include "Classes/Utils/Utils.h"

using namespace engine;

namespace {

/// A group's towers by the tile of their foot.
using TowersByTile = std::array<TowerRelation*, kPatternTiles>;

/// The support is a tower, null for the ground, or several towers.
template <class Support>
void createObject(StageSprite& stage, const PatternObject& object, Vec2 position, Support support,
                  const PatternContext& context) {
    using enum PatternObject::Kind;
    const int number = object.number;
    switch (object.kind) {
        case Block: stage.createBlock(static_cast<StageSprite::BlockType>(number), position, support); break;
        case Enemy: stage.createEnemy(static_cast<StageSprite::EnemyType>(number), position, support); break;
        case BlockById: stage.createBlock(number, position, support); break;
        case EnemyById: stage.createEnemy(number, position, support); break;
        // Sizes count from 1, so with a first id of 500 S1 is 500 and S3 is 502.
        case SofterBlock: stage.createBlock(context.softerBlockId + number - 1, position, support); break;
        case HarderBlock: stage.createBlock(context.harderBlockId + number - 1, position, support); break;
    }
}

void placeObject(StageSprite& stage, Vec2 origin, const PatternObject& object, const TowersByTile& towers,
                 const PatternContext& context) {
    // One toss decides for the whole count: 2xB1? gives two blocks or none.
    if (object.needsCoin && !Utils::getRandomBool()) return;
    if (context.depth < object.fromDepth) return;

    std::vector<TowerRelation*> under;
    for (int tile = 0; tile < kPatternTiles; ++tile) {
        // There is a tower for each of these tiles, because the parser adds an object's feet to
        // those of its group.
        if (object.towers.has(tile)) under.push_back(towers[tile]);
    }
    // Every copy gets this same position, at row 0 of the object's own tile. A lean shifts that
    // tile but not the tower: B1> in a tower at 2 has tile 3.
    const Vec2 position = stage.getTileToPos(object.tile, 0, origin);
    for (int i = 0; i < object.count; ++i) {
        if (under.size() > 1) {
            createObject(stage, object, position, StageSprite::Towers(under), context);
        } else {
            createObject(stage, object, position, under.empty() ? nullptr : under.front(), context);
        }
    }
}

}  // namespace

void placePattern(StageSprite& stage, Vec2 origin, const Pattern& pattern, const PatternContext& context) {
    for (const PatternGroup& group : pattern.getGroups()) {
        TowersByTile towers{};
        for (int tile = 0; tile < kPatternTiles; ++tile) {
            if (group.towers.has(tile)) towers[tile] = stage.createTowerRelation(stage.getTileToPos(tile, 0, origin));
        }
        for (const PatternObject& object : group.objects) placeObject(stage, origin, object, towers, context);
        for (TowerRelation* tower : towers) {
            if (tower) tower->initView();
        }
    }
}

void placeFromTable(StageSprite& stage, Vec2 origin, std::span<const PatternRow> table, int level,
                    const PatternContext& context) {
    // This is used as an index without a check, so it has to be 0 to 3.
    const int variant = stage.getLevelIdx();
    const auto row = std::ranges::find(table, level, &PatternRow::level);
    if (row != table.end()) placePattern(stage, origin, row->variants[variant], context);
}
