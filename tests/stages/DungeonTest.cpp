// What the basement and the passage make of their objects.

#include "Classes/Data/AppData.h"
#include "Classes/Data/BlockData.h"
#include "Classes/Layers/battle/GameMainLayer.h"
#include "Classes/Parts/battle/SpecialEnemies.h"
#include "tests/stages/StageTest.h"

using namespace engine;

namespace {

using Basement = StageTest;
using Passage = StageTest;
using DamagedSave = StageTest;

// Ten floors go to each quest: floor 37 gives (37 - 1) / 10 + 1 = 4, so its enemies have ids of
// quest 4. The enemies are borrowed, tinted and strengthened, while the blocks are the basement's
// own and stay untinted.
TEST_F(Basement, BringsBackEachQuestsEnemiesPaleAndStrong) {
    for (const auto& [floor, quest] : {std::pair{1, 1}, {10, 1}, {11, 2}, {37, 4}, {100, 10}}) {
        SCOPED_TRACE(floor);
        StageSprite& stage = build(QuestId::kBasement, floor);
        ASSERT_FALSE(stage.getEnemyArr().empty());
        for (const EnemyObjectSprite* enemy : objectsOf<EnemyObjectSprite>(stage)) {
            const int id = enemy->getIdentifier();
            // Floor 100 ends with 10111, whose id lies outside quest 10, so it is let through by
            // name.
            EXPECT_TRUE(id / kObjectIdsPerQuest == quest || (floor == 100 && id == 10111)) << id;
            EXPECT_EQ(enemy->getColor(), (Color{160, 170, 200}));
            EXPECT_EQ(enemy->getAttack(), EnemyData::create(id)->getAttack() + 60);
        }
        for (const BlockObjectSprite* block : objectsOf<BlockObjectSprite>(stage)) {
            EXPECT_EQ(block->getIdentifier() / kObjectIdsPerQuest, QuestId::kBasement);
            EXPECT_EQ(block->getColor(), kWhite);
        }
    }
}

// A lap is ten levels: level 24 gives (24 - 1) / 10 + 1 = 3. A block's colour is three fifths of
// the enemies', as 160 gives 96. Laps 11 and 20 share their colours, but the bonus goes on
// growing: lap 20 adds 40 to attack and 80 to money.
TEST_F(Passage, TintsAndStrengthensEverythingByItsLap) {
    const struct {
        int level, lap;
        Color enemy, block;
    } cases[] = {
        {10, 1, {255, 255, 255}, {153, 153, 153}}, {11, 2, {160, 250, 180}, {96, 150, 108}},
        {24, 3, {255, 140, 220}, {153, 84, 132}},  {35, 4, {220, 250, 100}, {132, 150, 60}},
        {46, 5, {140, 180, 225}, {84, 108, 135}},  {57, 6, {255, 200, 20}, {153, 120, 12}},
        {68, 7, {200, 80, 255}, {120, 48, 153}},   {79, 8, {255, 120, 0}, {153, 72, 0}},
        {90, 9, {70, 0, 255}, {42, 0, 153}},       {99, 10, {240, 0, 60}, {144, 0, 36}},
        {101, 11, {170, 80, 180}, {102, 48, 108}}, {199, 20, {170, 80, 180}, {102, 48, 108}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        StageSprite& stage = build(QuestId::kPassage, row.level);
        ASSERT_FALSE(stage.getEnemyArr().empty());
        for (const EnemyObjectSprite* enemy : objectsOf<EnemyObjectSprite>(stage)) {
            EXPECT_EQ(enemy->getColor(), row.enemy);
            EXPECT_EQ(enemy->getAttack(), EnemyData::create(enemy->getIdentifier())->getAttack() + 2 * row.lap);
        }
        for (const BlockObjectSprite* block : objectsOf<BlockObjectSprite>(stage)) {
            EXPECT_EQ(block->getColor(), row.block);
            EXPECT_EQ(block->getMoney(), BlockData::create(block->getIdentifier())->getMoney() + 4 * row.lap);
        }
    }
}

TEST_F(Passage, LeavesItsTwoSpecialBossesAsTheyAre) {
    const auto expectPlain = [](const auto& bosses) {
        // Leaves the lambda before `bosses[0]` could read from an empty list.
        ASSERT_EQ(bosses.size(), 1u);
        EXPECT_EQ(bosses[0]->getColor(), kWhite);
        EXPECT_EQ(bosses[0]->getAttack(), EnemyData::create(bosses[0]->getIdentifier())->getAttack());
    };
    // Each check is finished before the next `build`, which lets go of the stage that these
    // pointers belong to.
    expectPlain(objectsOf<Enemy10313ObjectSprite>(build(QuestId::kPassage, 100)));
    expectPlain(objectsOf<Enemy2013ObjectSprite>(build(QuestId::kPassage, 200)));
}

TEST_F(DamagedSave, AFloorOrLevelBelowOneIsPlayedToAnEnd) {
    for (const int number : {0, -10}) {
        // The bad number goes into the save and not into `battle`, so the battle has to cope with
        // what it reads there.
        AppData::sharedInstance()->setQuestEp1SecretLevel(number);
        AppData::sharedInstance()->setQuestEp3EndlessLevel(number);
        for (const auto& [quest, stage] : {std::pair{QuestId::kEp1Last, StageId::kBasement}, {QuestId::kPassage, 1}}) {
            game.battle(quest, stage);
            const GameMainLayer* field = findNode<GameMainLayer>();
            EXPECT_TRUE(game.runUntil([field] { return field->getEndType() != GameEndType::None; }, 130));
            // Runs on past the end, so that trouble in what follows a battle fails this test as
            // well.
            game.runFor(2);
        }
    }
}

}  // namespace
