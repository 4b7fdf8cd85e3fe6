// How much the patterns hold. Gold, experience and the times for stars are balanced on these numbers, so a change to a
// table should be made here too, on purpose.

#include "engine/core/Format.h"
#include "tests/stages/StageTest.h"

using namespace engine;

namespace {

/// By quest and level, each variant's objects and towers: "6-8/2" is six to eight objects, as coins fall, and two
/// towers.
// clang-format off
const std::map<int, std::map<int, std::string>> kCensus = {
    {1, {
        {1, "3/0 3/1 3/0 3/1"},              {2, "5/1 5/2 5/1 5/2"},              {3, "6/2 7/3 6/2 7/2"},
        {4, "5/1 6/2 6/2 5/2"},              {5, "5/2 5/2 6/1 6/1"},              {6, "7/2 7/2 8/2 8/2"},
        {101, "6/1 6/1 6/1 6/1"},
    }},
    {6, {
        {1, "6/1 6/1 6/2 6/1"},              {2, "6/1 6/1 6/2 6/1"},              {3, "8/2 7/2 8/3 7/2"},
        {4, "8/2 8/2 7/2 7/2"},              {5, "8/2 7/2 8/2 7/2"},              {6, "8/2 8/2 7/1 7/2"},
        {101, "6/1 6/1 6/1 6/1"},
    }},
    {7, {
        {1, "7/2 7/2 7/2 7/2"},              {2, "7/1 7/1 7/2 7/1"},              {3, "8/1 7/2 8/2 7/2"},
        {4, "8/2 8/2 7/2 7/2"},              {5, "8/2 7/2 8/2 7/2"},              {6, "7/2 7/2 6/1 6/2"},
        {101, "6/1 6/1 6/1 6/1"},
    }},
    {11, {
        {1, "8/3 7/1 7/2 7/2"},              {2, "8/2 8/1 8/2 8/2"},              {3, "9/3 8/2 8/2 8/1"},
        {4, "9/3 8/2 8/2 8/1"},              {5, "9/2 8/2 8/2 8/1"},              {6, "6/1 5/1 5/2 5/1"},
        {7, "6/1 6/2 5/2 5/1"},              {8, "6-7/1 6-7/2 5/2 5/1"},          {9, "6-7/1 6-7/2 5/2 5-9/1"},
        {10, "6-8/1 6-8/2 5-6/2 5-9/1"},     {11, "6-8/1 6-7/2 6-7/2 5-9/1"},     {101, "6/1 6/1 6/1 6/1"},
        {102, "8/1 8/1 8/1 8/1"},
    }},
    {13, {
        {1, "9/3 8/2 8/2 8/2"},              {2, "9/2 9/2 9/2 9/2"},              {3, "10/3 9/2 9/2 9/1"},
        {4, "10/3 9/2 9/2 9/2"},             {5, "10/2 9/2 9/2 9/1"},             {6, "7/1 6/1 6/2 6/1"},
        {7, "7/1 7/2 6/2 6/1"},              {8, "7-8/1 7-8/2 6/2 6/1"},          {9, "7-8/2 7-8/2 6/2 6-10/2"},
        {10, "7-9/1 7-9/2 6-7/2 6-10/2"},    {11, "7-9/1 7-8/2 7-8/2 6-10/2"},    {101, "6/1 6/1 6/1 6/1"},
        {102, "8/1 8/1 8/1 8/1"},
    }},
    {15, {
        {1, "9/3 8/2 8/2 8/2"},              {2, "9/2 9/2 9/2 9/2"},              {3, "10/3 9/2 9/2 9/1"},
        {4, "10/3 9/2 9/2 9/2"},             {5, "10/2 9/2 9/2 9/1"},             {6, "7-8/1 6-7/1 6-7/2 6-7/1"},
        {7, "7-8/1 7-8/2 6-7/2 6-7/1"},      {8, "7-9/1 7-9/2 6-7/2 6-7/1"},      {9, "7-9/2 7-9/2 6/2 6-10/2"},
        {10, "7-10/1 7-10/2 6-7/2 6-10/2"},  {11, "7-10/1 7-9/2 7-8/2 6-10/2"},   {101, "6/1 6/1 6/1 6/1"},
        {102, "8/1 8/1 8/1 8/1"},
    }},
    {QuestId::kBasement, {
        {1, "7/2 7/2 7/2 7/2"},              {2, "8/2 8/2 8/2 8/2"},              {3, "9/3 8/2 8/2 8/2"},
        {4, "9/3 8/2 8/2 8/1"},              {5, "9/2 8/2 8/2 8/1"},              {6, "7/2 6/1 6/2 6/2"},
        {7, "7/2 7/2 6/2 6/1"},              {8, "7-8/2 7-8/2 6/2 6/1"},          {9, "7-8/2 7-8/2 6/2 6-10/2"},
        {10, "8-10/2 7-8/2 7/2 7-9/1"},      {11, "8-10/1 8-9/2 7/2 7-10/1"},     {101, "6/1 6/1 6/1 6/1"},
        {201, "8/1 8/1 8/1 8/1"},
    }},
    {QuestId::kPassage, {
        {1, "11/3 10/2 10/2 10/3"},          {2, "10/2 10/2 10/2 10/3"},          {3, "11/3 10/2 10/2 11/2"},
        {4, "11/4 10/2 10/2 10/3"},          {5, "11/3 10/2 10/2 10/3"},          {6, "11-12/3 11-12/3 10-11/3 10-11/2"},
        {7, "11-12/4 11-12/3 10-11/2 10-11/2"},{8, "11-13/2 11-13/3 9-10/2 10-11/5"},{9, "11-13/3 11-13/2 11/3 10-14/3"},
        {10, "11-14/3 10-13/2 10-11/2 10-14/3"},{11, "11-13/3 11-13/2 11-13/3 10-12/3"},{101, "6/1 6/1 6/1 6/1"},
        {102, "7/1 7/1 7/1 7/1"},            {201, "8/1 8/1 8/1 8/1"},            {202, "8/1 8/1 8/1 8/1"},
    }},
};
// clang-format on

class Census : public StageTest {
protected:
    // Holds either the totals on a stage at one moment or, as `count` returns it, the difference
    // between two such moments.
    struct Count {
        int blocks, enemies, towers;

        // Enemies weigh the same as blocks in the table: three blocks and two enemies stand there
        // as 5.
        int objects() const { return blocks + enemies; }
    };

    // Builds one variant of one level and returns what it added. The stage may hold objects of its
    // own from `build`, so the result is a difference of two counts. `coins` answers the draws
    // made while the pattern is placed: kHeads brings the optional members, kTails leaves them
    // out.
    Count count(int questId, int stageId, int level, int variant, std::uint32_t coins) {
        StageSprite& stage = build(questId, stageId);
        const auto take = [&stage] {
            return Count{static_cast<int>(objectsOf<BlockObjectSprite>(stage).size()),
                         static_cast<int>(objectsOf<EnemyObjectSprite>(stage).size()),
                         static_cast<int>(stage.getRelationArr().size())};
        };
        // Use up the round that the stage has begun, then deal from an unshuffled one.
        LoadedDice& dice = loadDice();
        // A dealt number counts once the loaded dice have been drawn from, since before that it
        // may come from the round begun with other dice. The loop then stops one deal short of the
        // wanted variant: for variant 2 it waits for (2 + 3) % 4 = 1, and the next deal in the
        // order 0, 1, 2, 3 is 2.
        int dealt = stage.getLevelIdx();
        while (dice.draws == 0 || dealt != (variant + 3) % 4) dealt = stage.getLevelIdx();
        // Variant 0 follows 3, the end of a round, so a new round is added here while the dice
        // still read kHeads. A shuffle made after the value changes to `coins` could run on
        // kTails, which does not promise the order 0, 1, 2, 3.
        if (variant == 0) stage.addLevelIdx();

        dice.value = coins;
        const Count before = take();
        // Where the pattern lands does not matter, even among objects already there, since numbers
        // alone are compared.
        stage.createPattern({}, level);
        const Count after = take();
        return {after.blocks - before.blocks, after.enemies - before.enemies, after.towers - before.towers};
    }
};

// Puts a table cell together again from eight counts, two for each of the four variants, and
// compares it as one string. After a change on purpose, the found string can replace the expected
// one as it stands.
TEST_F(Census, EachVariantHoldsWhatItShould) {
    for (const auto& [quest, levels] : kCensus) {
        for (const auto& [level, expected] : levels) {
            std::string found;
            for (int variant = 0; variant < 4; ++variant) {
                const Count least = count(quest, 1, level, variant, LoadedDice::kTails);
                const Count most = count(quest, 1, level, variant, LoadedDice::kHeads);
                found += format(variant == 0 ? "%d" : " %d", least.objects());
                // A range appears just where the coins matter. For quest 11, level 8, variant 0
                // gives 6 and 7, hence "6-7/1"; variant 2 gives 5 both times, hence "5/2".
                if (most.objects() != least.objects()) found += format("-%d", most.objects());
                found += format("/%d", most.towers);
            }
            EXPECT_EQ(found, expected) << "quest " << quest << ", level " << level;
        }
    }
}

// The ranges must match exactly, at both ends. A quest that stays inside its range but no longer
// reaches the lowest or highest number fails too.
TEST_F(Census, TheOtherQuestsKeepWithinTheirRanges) {
    const struct {
        int quest, firstLevel, lastLevel;
        std::pair<int, int> objects, enemies;
    } cases[] = {
        {2, 1, 2, {5, 5}, {2, 2}},  {2, 3, 6, {6, 7}, {2, 2}},  {3, 1, 2, {6, 6}, {2, 2}},    {3, 3, 6, {6, 8}, {2, 2}},
        {8, 1, 5, {7, 8}, {2, 2}},  {8, 6, 6, {5, 6}, {3, 3}},  {9, 1, 3, {7, 8}, {2, 2}},    {9, 4, 6, {5, 7}, {3, 3}},
        {10, 1, 3, {5, 6}, {3, 3}}, {10, 4, 6, {6, 8}, {3, 4}}, {16, 1, 11, {8, 13}, {2, 4}},
    };
    const auto widen = [](std::pair<int, int>& range, int value) {
        range = {std::min(range.first, value), std::max(range.second, value)};
    };
    for (const auto& row : cases) {
        // The range starts inside out so that the first value sets both ends: 5 turns {100, 0}
        // into {5, 5}, and a later 7 makes it {5, 7}. This holds for counts up to 100.
        std::pair objects{100, 0};
        std::pair enemies{100, 0};
        for (int level = row.firstLevel; level <= row.lastLevel; ++level) {
            for (int variant = 0; variant < 4; ++variant) {
                for (const std::uint32_t coins : {LoadedDice::kTails, LoadedDice::kHeads}) {
                    const Count found = count(row.quest, StageId::kScenery, level, variant, coins);
                    widen(objects, found.objects());
                    widen(enemies, found.enemies);
                }
            }
        }
        EXPECT_EQ(objects, row.objects) << "quest " << row.quest << " from level " << row.firstLevel;
        EXPECT_EQ(enemies, row.enemies) << "quest " << row.quest << " from level " << row.firstLevel;
    }
}

// Floor 1 is the baseline for the same level and variant, and the other floors lie on both sides
// of the two thresholds. kTails on both sides keeps optional members out of the difference. The
// level is passed in directly, so pairs are tried that a floor's own schedule would not ask for,
// such as floor 50 with level 1.
TEST_F(Census, TheBasementAddsABlockFromFloor51AndAnEnemyFromFloor91) {
    for (int level = 1; level <= 11; ++level) {
        for (int variant = 0; variant < 4; ++variant) {
            const Count shallow = count(QuestId::kBasement, 1, level, variant, LoadedDice::kTails);
            for (const int floor : {50, 51, 90, 91}) {
                SCOPED_TRACE(format("floor %d, level %d, variant %d", floor, level, variant));
                const Count deep = count(QuestId::kBasement, floor, level, variant, LoadedDice::kTails);
                EXPECT_EQ(deep.blocks - shallow.blocks, floor >= 51 ? 1 : 0);
                // The added enemy needs a level of 6 or more besides the floor: on floor 91, level
                // 5 gains one block and no enemy, while level 6 gains one of each.
                EXPECT_EQ(deep.enemies - shallow.enemies, floor >= 91 && level >= 6 ? 1 : 0);
            }
        }
    }
}

}  // namespace
