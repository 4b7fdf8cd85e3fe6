/*
 * Checks the endless walls of the score attack: their place, their make-up, and how they are added
 * as the hero advances. A wall is a square of 8 by 8 tiles, and wall n covers the columns from 10n
 * - 5 to 10n + 2. The first tests look at stages built off screen, the last one at the stage of a
 * running battle.
 */
#include "Classes/Layers/battle/GameMainLayer.h"
#include "Classes/Utils/Utils.h"
#include "tests/stages/StageTest.h"

using namespace engine;

namespace {

using ScoreAttack = StageTest;

TEST_F(ScoreAttack, OpensWithTwoWallsAndNoGoal) {
    StageSprite& stage = build(QuestId::kScoreAttack, StageId::kFirst);
    EXPECT_EQ(stage.getEndLength(), 0);
    EXPECT_FALSE(stage.getSignVisible());
    // Wall 1 covers tiles 5 to 12 and wall 2 tiles 15 to 22, with 8 x 8 = 64 single blocks in
    // each. The second count has no upper limit, so a third wall would show.
    EXPECT_EQ(describe(stage, 5, 12).size(), 64u);
    EXPECT_EQ(describe(stage, 13).size(), 64u);
    EXPECT_THAT(describe(stage, 15, 16),
                testing::IsSupersetOf({"B20101@15,0", "B20104@15,1", "B20104@16,0", "B20101@16,1"}));
}

TEST_F(ScoreAttack, WallsAreFullSquaresThatGrowHarderWithoutChance) {
    const struct {
        int number;
        std::size_t blocks;
        std::set<int> ids;
        int giantTile = -1;
    } cases[] = {
        {1, 64, {20101}},
        {2, 64, {20101, 20104}},
        {3, 40, {20104, 20105}},
        {4, 40, {20104, 20105, 20107, 20108}},
        {5, 40, {20107, 20108}},
        {7, 40, {20110, 20111}},
        {8, 31, {20113, 20114, 20115}, 4},
        {9, 31, {20113, 20114, 20115, 20116, 20117}, 0},
        {20, 31, {20131, 20132, 20133, 20134, 20135}, 4},
        {27, 31, {20143, 20144, 20145, 20146, 20147}, 0},
        {28, 31, {20146, 20147, 20148}, 2},
        {29, 31, {20146, 20147, 20148}, 4},
        {1000, 31, {20146, 20147, 20148}, 2},
    };
    // Loaded before the first `build`, so that a draw anywhere in the opening or the walls is
    // counted.
    const LoadedDice& dice = loadDice();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.number);
        StageSprite& stage = build(QuestId::kScoreAttack, StageId::kFirst);
        // Takes the opening walls out of the container, where `objectsOf` looks, so that the new
        // wall is counted alone.
        stage.getObjContainer()->removeAllChildren();
        stage.createPattern({}, row.number);

        const auto blocks = objectsOf<BlockObjectSprite>(stage);
        std::set<int> ids;
        float area = 0;
        int giantTile = -1;
        for (const BlockObjectSprite* block : blocks) {
            const Vec2 corner = Utils::pixelToTile(block->getBasePosition());
            const float side = Utils::pixelToTile(block->getSize().width);
            // Keeps each block inside the square. Together with the total area of 64 below, this
            // leaves no hole as long as no two blocks overlap.
            EXPECT_LE(std::max(corner.x, corner.y) + side, 8);
            ids.insert(block->getIdentifier());
            area += side * side;
            // Notes the left column of the block four tiles wide; -1 stays if the wall has none.
            if (side == 4) giantTile = static_cast<int>(corner.x);
        }
        EXPECT_EQ(blocks.size(), row.blocks);
        EXPECT_EQ(ids, row.ids);
        EXPECT_EQ(area, 64);
        EXPECT_EQ(giantTile, row.giantTile);
    }
    EXPECT_EQ(dice.draws, 0);
}

TEST_F(ScoreAttack, KeepsWallsAndSceneryAheadOfTheHero) {
    game.battle(QuestId::kScoreAttack, StageId::kFirst);
    GameMainLayer& field = *findNode<GameMainLayer>();
    StageSprite& stage = *field.getStageSprite();
    const std::map<int, int> mapTileByDistance = {{59, 0}, {60, 50}, {109, 50}, {110, 100}, {160, 150}};

    constexpr int kStartLine = 5;
    for (int distance = -3; distance <= 160; ++distance) {
        SCOPED_TRACE(distance);
        // The hero is moved by hand and the view updated directly, so no frames pass between two
        // distances.
        field.getPlayerSprite()->setPositionX(Utils::tileToPixel(kStartLine + distance));
        field.updateView();
        // The next wall is added at each tenth tile, when its left edge is 20 tiles ahead.
        // Distance 0 gives 30 / 10 = 3 walls; the hero is at tile 5 and wall 3 begins at 25.
        const int walls = (distance + 30) / 10;
        EXPECT_EQ(stage.getRelationArr().size(), 8u * walls);
        EXPECT_EQ(Utils::pixelToTile(stage.getRelationArr().back()->getBasePosition().x), 10 * walls + 2);
        // The map moves in jumps of 50 tiles, so just the distances on either side of a jump are
        // looked up.
        if (mapTileByDistance.contains(distance)) {
            EXPECT_EQ(Utils::pixelToTile(stage.getPositionX()), mapTileByDistance.at(distance));
        }
    }
    EXPECT_EQ(describe(stage).front(), "B20101@5,0") << "the walls do not move with the map";
}

}  // namespace
