/*
 * Checks which levels a stage asks for, in which order, and what stands at its end. `levelsOf`
 * runs a stage's real schedule but records the levels in place of building them, while the later
 * tests build whole stages and read them back through `describe`. Levels above 100 in the recorded
 * lists are bosses and come last.
 */
#include <climits>

#include "Classes/Parts/stages/PatternTable.h"
#include "Classes/Parts/stages/Stage103Sprite.h"
#include "Classes/Parts/stages/Stage10SecretSprite.h"
#include "tests/stages/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A stage that notes the levels asked of it and builds nothing.
template <class Stage>
struct Listener : Stage {
    // Reached only by calls made after construction, since a call from a base constructor would
    // run the base's own version.
    void createPattern(Vec2 /*origin*/, int level) override { levels.push_back(level); }

    std::vector<int> levels;
};

template <class Stage>
std::vector<int> levelsOf(int questId, int stageId) {
    auto* stage = make<Listener<Stage>>(make<Node>(), make<Node>(), Vec2{}, questId, stageId);
    // Returns a copy, so the result does not depend on how long the stage lives.
    return stage->levels;
}

using Schedule = StageTest;

// Stage n asks for level n four times, then n + 1 and n + 2 three times each. Stages 5 and 10 ask
// for n + 1 five times instead and close with a boss, 101 or 102.
TEST_F(Schedule, OfALongQuestClimbsThreeLevelsAndHasTwoBosses) {
    EXPECT_THAT(levelsOf<Stage11Sprite>(11, 1), ElementsAre(1, 1, 1, 1, 2, 2, 2, 3, 3, 3));
    EXPECT_THAT(levelsOf<Stage11Sprite>(11, 5), ElementsAre(5, 5, 5, 5, 6, 6, 6, 6, 6, 101));
    EXPECT_THAT(levelsOf<Stage16Sprite>(19, 9), ElementsAre(9, 9, 9, 9, 10, 10, 10, 11, 11, 11));
    EXPECT_THAT(levelsOf<Stage20Sprite>(20, 10), ElementsAre(10, 10, 10, 10, 11, 11, 11, 11, 11, 102));
    EXPECT_THAT(levelsOf<Stage11Sprite>(11, StageId::kScenery), IsEmpty());

    // One assertion is expected for each bad id, and has to be announced before it happens. The
    // scenery stage above is empty too, but by right.
    game.expectAssertions(3);
    for (const int stageId : {-1, 11, 102}) EXPECT_THAT(levelsOf<Stage11Sprite>(11, stageId), IsEmpty());
}

// Floor 39 is the ninth of its ten, (39 - 1) % 10 + 1 = 9, and the fourth such group, hence "4-9"
// in the log. Floor 100 differs from floor 90 in its boss alone.
TEST_F(Schedule, OfTheBasementRepeatsEveryTenFloors) {
    const auto floor = [](int number) { return levelsOf<Stage10SecretSprite>(QuestId::kBasement, number); };
    EXPECT_THAT(floor(1), ElementsAre(1, 1, 1, 1, 1, 2, 2, 2, 2, 2));
    EXPECT_THAT(floor(39), ElementsAre(9, 9, 9, 9, 9, 10, 10, 10, 10, 10));
    EXPECT_THAT(floor(90), ElementsAre(10, 10, 10, 10, 11, 11, 11, 11, 11, 101));
    EXPECT_THAT(floor(100), ElementsAre(10, 10, 10, 10, 11, 11, 11, 11, 11, 201));
    EXPECT_THAT(game.events("log"), testing::IsSupersetOf({"魔王城地下：4-9", "魔王城地下：10-10"}));
}

TEST_F(Schedule, OfThePassageRepeatsEveryLap) {
    const auto level = [](int number) { return levelsOf<Stage103Sprite>(QuestId::kPassage, number); };
    EXPECT_THAT(level(StageId::kScenery), IsEmpty());
    EXPECT_THAT(level(117), ElementsAre(7, 7, 7, 7, 8, 8, 8, 9, 9, 9));
    EXPECT_THAT(level(190), ElementsAre(10, 10, 10, 10, 11, 11, 11, 11, 11, 102));
    EXPECT_THAT(level(100), ElementsAre(10, 10, 10, 10, 11, 11, 11, 11, 11, 201));
    // One level 11 fewer than at 190 or 100, so this schedule has nine entries, not ten.
    EXPECT_THAT(level(200), ElementsAre(10, 10, 10, 10, 11, 11, 11, 11, 202));
    EXPECT_THAT(game.events("log"), testing::Contains("魔王城地下：103-7"));
}

TEST_F(Schedule, EndsWithTheRightBossInTheRightPlace) {
    const struct {
        int quest, stage;
        const char* boss;
    } cases[] = {
        {1, 5, "E111@100,0"},      {4, 5, "E411@100,0"},       {12, 10, "E1212@100,0"},   {20, 5, "E2011@100,0"},
        {20, 10, "E2012@99,0"},    {102, 101, "E2013@28,0"},   {101, 30, "E311@100,0"},   {101, 100, "E10111@100,0"},
        {103, 15, "E10311@100,0"}, {103, 100, "E10313@100,0"}, {103, 200, "E10314@93,0"},
    };
    for (const auto& row : cases) EXPECT_EQ(describe(build(row.quest, row.stage)).back(), row.boss);

    // Starting from tile 26 leaves out what comes before the three bosses. For the last two the
    // column is fixed but the height is left open.
    EXPECT_THAT(describe(build(QuestId::kEp1Last, StageId::kHiddenBoss), 26),
                ElementsAre("E1013@30,0", testing::StartsWith("E1014@30,"), testing::StartsWith("E1012@30,")));
}

TEST_F(Schedule, TheLastBossesOfQuest20LeaveTheBagAlone) {
    loadDice();
    StageSprite& stage = build(QuestId::kEp3Last, StageId::kScenery);
    for (const int level : {kSecondBossLevel, kSpecialBossLevel, kBossLevel}) stage.createPattern({}, level);
    // The round is dealt as 0, 1, 2, 3. Had each of the three patterns taken a variant, 3 would be
    // next; 1 means that a single one is gone.
    EXPECT_EQ(stage.getLevelIdx(), 1);
}

TEST_F(Schedule, AFloorOrLevelBelowOneStillBuilds) {
    // INT_MIN is included because subtracting one from it or negating it overflows.
    for (const int number : {0, -1, -10, -25, INT_MIN}) {
        EXPECT_THAT(describe(build(QuestId::kBasement, number)), IsEmpty());
        EXPECT_EQ(build(QuestId::kPassage, number).getEnemyArr().empty(), number == 0);
    }
}

}  // namespace
