/*
 * Builds a level of the passage from a plan of ten steps that repeats every ten levels.
 * initObjects turns the stage id into a step, takes that step's schedule, puts in a boss on two
 * special levels and hands the result to createPatterns; createPattern builds one entry of it from
 * the table. createBlock and createEnemy work out the lap from the stage id each time, so the id
 * has to be set before objects are made.
 */
#include "Classes/Parts/stages/Stage103Sprite.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/stages/PatternTable.h"
#include "Classes/Parts/stages/Stage10SecretSprite.h"
#include "Classes/Utils/Utils.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kLevelsPerLap = 10;

// The tints are in lap order from lap 1: levels 21 to 30 are lap 3 and take {255, 140, 220}.
constexpr Color kLapColors[] = {
    {255, 255, 255}, {160, 250, 180}, {255, 140, 220}, {220, 250, 100}, {140, 180, 225},
    {255, 200, 20},  {200, 80, 255},  {255, 120, 0},   {70, 0, 255},    {240, 0, 60},
};
constexpr Color kLaterLapColor{170, 80, 180};
constexpr float kBlockShade = 0.6f;

// clang-format off
constexpr PatternRow kPatterns[] = {
    { 1, "1:[3xB1]  2:[B1 E1]  4:B1  5:[3xB1 E1]  7:E1",
         "0:B1  1:B1  2:[B1 B1 E1]  3:E1  7:[3xB1 E1]",
         "1:[3xB1 E1]  5:B1  6:[3xB1 E1]  8:E1",
         "1:[3xB1 E1]  2:[B1 B1]  3:E1  6:[B1 B1 E1]"},

    { 2, "1:[B1 B1 E1]  2:[B1 B1 B2 E1]  4:B2  5:B2  7:E2",
         "0:[B1 B1 E1]  1:B1  2:B2  3:E1  7:[B1 B2 B2 E2]",
         "1:[B2 B1 B1 E2]  3:E1  6:[B1 B1 B2 B2 E1]",
         "1:[B1 B2 E1]  2:[B1 B2]  3:E2  6:[B1 B1 B2 E1]"},

    { 3, "1:[B2 B2 E2]  2:[B2 B2 B1 E2]  4:B2  5:[B2 B1]  6:E2",
         "0:B2  1:B2  2:[B2 B1 E2]  3:E2  5:B2  6:[B2 B2 E2]",
         "0:[3xB2 B1 E2]  4:[3xB2 E2]  6:E2",
         "1:[B2 B1 E2]  3:E2  5:B1  7:[5xB2 E2]"},

    { 4, "0:[B3 B1> E2>]  {2:[B2 B2] 2+3:B3 3:E3}  5:B2  6:[B1 B3]  8:E2",
         "1:B2  2:[B3 E3>]  6:[B3 B3 B2 B2 B1 E2]  8:E2",
         "1:[B3 B3< B2 B2 E2]  4:[B3 B2> B1> E3>]  6:E2",
         "1:[B2 B1 E2]  3:E2  {6:B3 6+8:B3> 6:[B2> B2>] 6+8:B3> 8:E3}"},

    { 5, "{0:[B1> B2> B3] 0+2:B3> 2:E3}  4:B2  5:[B3 B3> B3> E3>]  8:E3",
         "1:B2  2:[B3 B1 E3]  4:E3  6:[B3> B3 B2> B3> E3>]",
         "1:[B3 B3> B3 B2> E3>]  5:[B1> B3 B2> E3>]  8:E3",
         "0:E3  1:B3  3:[B1 E3]  {6:[B2> B3] 6+8:B3> 6:B3 8:[B2 E3]}"},

    { 6, "{3:[B3< B3<] 3+4:[B3 B3] 3:[B2 B2? E3] 4:E4}  6:B1  7:[B3 B3 E3]",
         "1:[B3 B3 B1>]  3:E3  {7+8:B3 8:[B3 B3] 7+8:B3 7:E3 8:[B2 B2? E4]}",
         "{1+2:B3 1:[B3< B3<] 1+2:B3 2:E3}  3:E4  6:[B3 B3 B2> B2>? E3>]",
         "1:[B3 B3< B3]  3:E3  5:[B3 B3> B3 B2> B2>? E4>]  8:E3"},

    { 7, "{2+3:B3 3+4:[B3 B3] 2+3:B3 4:E4 2:[B2 B2? E4]}  7:[B4< B3< B1 E4]",
         "{3+4:[B4 B3] 3:[B1 B1? E4] 4:E4}  7:[B3 B3> B3> B3 B2> E4>]",
         "1:[B3 B4 B2 E4]  4:E4  6:[4xB3 B2>? E4>]",
         "1:[3xB3]  3:E4  5:[B3 B3 B4 B2> B2>? E4>]  7:E4"},

    { 8, "1:[B3 B3> B3 B2> B2>? E4>]  5:E4  7:B1  8:[B3 B4 B4 B1? E5]",
         "1:[B2 E4]  4:[B3 B3< B1 B4 B2? E4]  7:[B3 B3 B4> B1>? E5>]",
         "1:[B3 B3 B4> B4> E4>]  4:E5  6:[B3 B3> B2>? E4>]",
         "{2+3:B3 1+2:B3 3+4:B3 1+2:B4 1:[B2? E4] 4:E5}  6:[B3 B4> B2> E4>]"},

    { 9, "0:[B3 B3 E5>]  2:[B3 B4 B4 B1>? E5>]  4:E1?  6:[B4 B1 B2]  8:E5",
         "0:E1?  2:E5  3:[3xB3 B1 E5]  6:[B4 B4> B4 B2> B1>? E5>]",
         "{1+2:[3xB4] 1:E5 2:[B1 E5]}  4:B3  6:[B3 B3 B2> E5>]",
         "1:[B3 B3 B2]  3:E5  {5:[B3 B4] 5+7:B4> 5:[B4 B1>? B2>? B1>? B2>? E5>] 7:E5}"},

    {10, "0:E2?  2:[B4 B4 B3 B2 B2? E5]  {5+6:[B3 B4] 5:E6 6:[B1 B1? E5]}  7:B4",
         "2:E5  3:E1?  5:[B4 B4< B2 B1? E5]  7:[B4 B4 B3 B3 B1>? E6>]",
         "1:[B4 B4> B4 B1>? E5>]  4:E6  6:[B4 B3 B3 B2> E5>]",
         "1:[B4 B4 B3 B2>]  3:E5  {5+6:[B3 B4 B4] 5:[B2? E6] 6:[B2? B1? B2? E5]}"},

    {11, "1:E3?  3:[3xB4 B2 B1? E6]  5:[3xB4 E6>]  7:[B2 E6]",
         "1:E6  3:[B4< B4 B4 B2 B1 E6]  6:E2?  7:[B4> B4 B4> B1>? E6>]",
         "1:[B4 B4 B1> B1>? E6>]  3:E6  5:[B4 B4 B2> E6>]  7:[B4 B4 E1>?]",
         "{1+2:[3xB4] 1:E6 2:[B2 E6]}  4:[B4 B4 B1>? B2>? E6>]  6:B4"},

    {kBossLevel, "0:[5xB4]  5:E11"},
    {kSecondBossLevel, "0:[6xB4]  5:E12"},
    {kSpecialBossLevel, "0:[7xB4]  5:E13"},
    {kSecondSpecialBossLevel, "5:[7xB4]  8:E14"},
};
// clang-format on

}  // namespace

Color Stage103Sprite::getObjectColor(int lap) {
    // Laps count from 1 and the array from 0. Laps 1 to 10 have a colour of their own, and any
    // other, zero and below included, gets the later one.
    return lap >= 1 && lap <= std::ssize(kLapColors) ? kLapColors[lap - 1] : kLaterLapColor;
}

// Level 10 gives 9 / 10 + 1 = 1 and level 11 gives 10 / 10 + 1 = 2, so a lap ends on a multiple of
// ten.
int Stage103Sprite::getLap() const {
    // Wide enough for whatever level a damaged save holds.
    return static_cast<int>((std::int64_t{getStageId()} - 1) / kLevelsPerLap + 1);
}

void Stage103Sprite::initObjects(Vec2 basePos) {
    const int level = getStageId();
    int step = level % kLevelsPerLap;
    // Level 23 is step 3, while level 20 leaves 0 and becomes step 10. A negative level becomes 10
    // too, which keeps the step in the range that getSchedule takes. The scenery stage is exempt,
    // and a step of 0 builds nothing.
    if (step < 1 && level != StageId::kScenery) step = kLevelsPerLap;
    log(kDungeonLogFormat, getEnemyQuestId(), step);
    if (step == 0) return;

    // A lap is laid out like the ten stages of a long quest.
    Schedule schedule = getSchedule(step);
    // This is a view and not a copy: the writes below change the schedule itself, which has to
    // live until createPatterns returns.
    std::span<int> levels = schedule;
    if (level == AppData::kPassageHalfwayLevel) {
        // The halfway level keeps its length and gives up its last pattern for the boss.
        levels.back() = kSpecialBossLevel;
    } else if (level == AppData::kPassageLevelMax) {
        // The view is shortened first, so back() is now the last but one entry of the schedule.
        // The level ends with the boss, one pattern sooner than the others.
        levels = levels.first(kPatternsPerStage - 1);
        levels.back() = kSecondSpecialBossLevel;
    }
    createPatterns(basePos, levels);
}

void Stage103Sprite::createPattern(Vec2 origin, int level) {
    // No context is passed, and the table needs none, as it has no S, H or @ marks.
    placeFromTable(*this, origin, kPatterns, level);
}

BlockObjectSprite* Stage103Sprite::createBlock(int id, Vec2 position, TowerRelation* tower) {
    // The lap has to go in at creation. The colour follows only if placeObject returned a block.
    BlockObjectSprite* block = placeObject(Block103ObjectSprite::create(id, getLap()), position, tower);
    if (block) block->setColor(Utils::getColorRate(getObjectColor(getLap()), kBlockShade));
    return block;
}

// The two bosses go to StageSprite's own version, which is given no lap. The rest are made with
// the lap and take its colour without the shade that blocks get.
EnemyObjectSprite* Stage103Sprite::createEnemy(int id, Vec2 position, TowerRelation* tower) {
    // The bosses of the halfway level and the last are as the catalogue has them, in strength and in colour.
    if (id == EnemyId::kShadow || id == EnemyId::kPassageLord) return StageSprite::createEnemy(id, position, tower);
    EnemyObjectSprite* enemy = placeObject(Enemy103ObjectSprite::create(id, getLap()), position, tower);
    if (enemy) enemy->setColor(getObjectColor(getLap()));
    return enemy;
}
