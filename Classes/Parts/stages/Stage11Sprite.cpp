/*
 * Lays out the stages of a ten-stage quest in two steps. initObjects picks the stage's row of
 * kSchedules, a list of pattern levels, and hands it to createPatterns; createPattern turns one
 * level into blocks and enemies from kPatterns. The level numbers tie the two tables together, so
 * a level written into a schedule needs its row in kPatterns. The hidden boss and the scenery have
 * no schedule and are left to StageSprite.
 */
#include "Classes/Parts/stages/PatternTable.h"
#include "Classes/Parts/stages/QuestStages.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// clang-format off
/// The pattern levels of stages 1 to 10.
constexpr int kSchedules[StageId::kLongQuestLast][kPatternsPerStage] = {
    { 1,  1,  1,  1,  2,  2,  2,  3,  3,  3},
    { 2,  2,  2,  2,  3,  3,  3,  4,  4,  4},
    { 3,  3,  3,  3,  4,  4,  4,  5,  5,  5},
    { 4,  4,  4,  4,  5,  5,  5,  6,  6,  6},
    { 5,  5,  5,  5,  6,  6,  6,  6,  6, kBossLevel},
    { 6,  6,  6,  6,  7,  7,  7,  8,  8,  8},
    { 7,  7,  7,  7,  8,  8,  8,  9,  9,  9},
    { 8,  8,  8,  8,  9,  9,  9, 10, 10, 10},
    { 9,  9,  9,  9, 10, 10, 10, 11, 11, 11},
    {10, 10, 10, 10, 11, 11, 11, 11, 11, kSecondBossLevel},
};

// A row holds a level and its layouts: four for levels 1 to 11, one for a boss level. In a layout
// the number before a colon is a column, brackets list what goes into it, and 3xB1 means B1 three
// times. So "2:[B1 E1]" in level 1 gives column 2 a B1 and then an E1.
constexpr PatternRow kPatterns[] = {
    { 1, "1:[B1 B1]  2:[B1 E1]  4:B1  5:[B1 B1]  7:E1",
         "0:B1  1:B1  2:B1  3:E1  7:[B1 B1 E1]",
         "1:[B1 B1 E1]  6:[3xB1 E1]",
         "1:B1  2:[B1 B1]  3:E1  6:[B1 B1 E1]"},

    { 2, "1:[B1 B1]  2:[B1 B2 E1]  4:B2  5:B2  7:E2",
         "0:B1  1:B1  2:B2  3:E1  7:[B2 B1 B2 E2]",
         "1:[B2 B1 E2]  6:[B2 B1 B1 B2 E1]",
         "1:B2  2:[B1 B2]  3:E2  6:[B1 B2 B1 E1]"},

    { 3, "1:[B2 B2]  2:[B2 B2 E2]  4:B2  5:[B2 B1]  7:E2",
         "0:B2  1:B2  2:[B2 E2]  5:B2  6:[B2 B2 E2]",
         "0:[4xB2 E2]  4:[B2 B2 E2]",
         "1:B2  3:E2  7:[5xB2 E2]"},

    { 4, "0:[B3 B3]  2:[B2 B2 E3]  4:B2  5:[B3 B1]  7:E2",
         "1:B2  2:[B3 E3]  6:[B3 B3 B2 B2 E2]",
         "1:[B3 B3< B2 B2 E2]  4:[B3 B2> E3>]",
         "1:B2  3:E2  6:[B3 B3> B3 B2> B2> E3>]"},

    { 5, "0:[4xB3 E3]  3:B3  5:[B3 B3]  7:E3",
         "0:B3  2:[B3 E3]  6:[3xB3 B3> E3>]",
         "1:[B3 B3> B3 B3> E3>]  4:[B3 B3> E3>]",
         "1:B3  4:E3  6:[B3 B3> B3 B3> B3 E3>]"},

    { 6, "3:[B3 B3 E3]  5:E3  7:B1  8:E4",
         "1:E3  6:E3  7:[B3 B3 E4>]",
         "1:[B3 E3>]  4:E4  6:[B3 E3>]",
         "1:B3  3:E3  5:[B3 E4>]  7:E3"},

    { 7, "2:[B3 B3 E4]  4:E4  6:B1  8:E4",
         "1:E4  6:[B1 E4]  7:[B3 B3 E4>]",
         "1:[B3 E4>]  4:E4  6:[B3 E4>]",
         "1:B3  3:E4  5:[B3 E4>]  7:E4"},

    { 8, "1:[B3 B3> B1>? E4>]  4:E4  6:B1  8:E5",
         "3:E4  5:[B1 E4]  7:[B3 B3 B1>? E5>]",
         "1:[B3 E4>]  4:E5  6:[B3 E4>]",
         "1:B3  3:E4  5:[B3 E4>]  7:E5"},

    { 9, "2:[B3 B4 B1? E5]  5:E5  7:B1  8:E5",
         "2:E5  5:[B1 E5]  7:[B3 B4 B1>? E5>]",
         "1:[B4 E5>]  4:E5  6:[B3 E5>]",
         "1:B3  3:E5  5:[B4 B1>? B2>? B1>? B2>? E5>]  8:E5"},

    {10, "2:[B4 B4 B1? B2? E5]  4:E6  6:B1  7:E5",
         "2:E5  5:[B1 B1? E5]  7:[B4 B4 B1>? E6>]",
         "1:[B4 B1>? E5>]  4:E6  6:[B4 E5>]",
         "1:B4  3:E5  5:[B4 B1>? B2>? B1>? B2>? E6>]  8:E5"},

    {11, "3:[B4 B4 B1? B2? E6]  5:E6  7:B1  8:E6",
         "1:E6  3:[B1 E6]  7:[B4 B4 B1>? E6>]",
         "1:[B4 B1>? B1> E6>]  4:E6  6:[B4 E6>]",
         "0:B4  2:E6  4:[B4 B1>? B2>? B1>? B2>? E6>]  7:E6"},

    {kBossLevel, "0:[5xB4]  5:E11"},
    {kSecondBossLevel, "0:[7xB4]  5:E12"},
};
// clang-format on

}  // namespace

// The id less kFirst indexes the table unchecked, so it must lie within the long quest;
// initObjects tests that first. Stage 3 gets four patterns of level 3, three of level 4 and three
// of level 5.
Stage11Sprite::Schedule Stage11Sprite::getSchedule(int stageId) {
    // A function can't return a built-in array, so the row is copied into a std::array.
    return std::to_array(kSchedules[stageId - StageId::kFirst]);
}

void Stage11Sprite::initObjects(Vec2 basePos) {
    const int stageId = getStageId();
    if (stageId >= StageId::kFirst && stageId <= StageId::kLongQuestLast) {
        createPatterns(basePos, getSchedule(stageId));
    } else if (stageId == StageId::kHiddenBoss || stageId == StageId::kScenery) {
        StageSprite::initObjects(basePos);
    } else {
        assertionFailed(kUnsupportedId);
    }
}

void Stage11Sprite::createPattern(Vec2 origin, int level) {
    placeFromTable(*this, origin, kPatterns, level);
}
