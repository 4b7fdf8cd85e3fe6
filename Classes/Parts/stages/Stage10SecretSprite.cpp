/*
 * Lays out a floor of the basement, whose number is the stage id. initObjects turns the floor into
 * a place from 1 to 10 within its depth and makes a list of pattern levels for createPatterns.
 * createPattern builds one of them and passes the depth along, which lets in the objects marked
 * with @. The depth is the result of getEnemyQuestId, so a change to that method moves the marks
 * as well as the enemies' quest.
 */
#include "Classes/Parts/stages/Stage10SecretSprite.h"

#include <algorithm>
#include <cmath>

#include "Classes/Data/AppData.h"
#include "Classes/Parts/stages/PatternTable.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kFloorsPerDepth = 10;
constexpr Color kEnemyTint{160, 170, 200};

// clang-format off
constexpr PatternRow kPatterns[] = {
    { 1, "1:[3xB1 B1@6]  2:[B1 E1]  4:B1  7:E1",
         "0:B1  1:[B1 B1@6]  3:E1  7:[3xB1 E1]",
         "1:[B1 B1@6]  3:E1  6:[4xB1 E1]",
         "1:B1  2:[B1 B1]  3:E1  6:[B1 B1 B1@6 E1]"},

    { 2, "1:[B1 B1 B1@6]  2:[B1 B2 E1]  4:B2  5:B2  7:E2",
         "0:B1  1:B1  3:E1  6:[B1 B1@6]  7:[3xB2 E2]",
         "1:[B2 B1 B1@6 E2]  6:[B1 B1 B2 B2]  8:E1",
         "1:B2  2:[B1@6 B1 B2]  3:E2  6:[B1 B2 B1 E1]"},

    { 3, "1:[B2 B2]  2:[B2 B2 B1@6 E2]  4:B2  5:[B2 B1]  7:E2",
         "0:B2  1:B2  2:[B2 E2]  5:B2  6:[B2 B2 B1@6 E2]",
         "0:[4xB2 E2]  3:B1@6  4:[B2 B2 E2]",
         "1:[B2 B1@6]  3:E2  7:[5xB2 E2]"},

    { 4, "0:[B3 B3]  2:[B2 B2 B1@6 E3]  4:B2  5:[B3 B1]  7:E2",
         "1:B2  2:[B3 B1@6 E3]  6:[B3 B3 B2 B2 E2]",
         "1:[B3 B3> B2> B2> E2>]  4:[B3 B2> B1>@6 E3>]",
         "1:B2  3:E2  5:B1@6  6:[B3 B3> B3 B2> B2> E3>]"},

    { 5, "0:[4xB3 E3]  3:B3  5:[B3 B3 B1@6]  7:E3",
         "0:B3  2:[B3 B3 B1@6 E3]  6:[3xB3 E3>]",
         "1:[B3 B3> B3 B3> E3>]  4:[B3 B3> B1>@6 E3>]",
         "1:B3  4:E3  5:B1@6  6:[B3 B3> B3 B3> B3 E3>]"},

    { 6, "1:E1@10  3:[3xB3 E2]  5:E1  6:[B1 B2@6]  7:E1",
         "1:E1  3:E1@10  6:E1  7:[3xB3 B2>@6 E2>]",
         "0:E1@10  1:[B3 B3 E1>]  4:E2  6:[B3 B2>@6 E1>]",
         "1:[B3 B2@6]  3:E1  5:[B3 B3 E1>]  7:E2  9:E1@10"},

    { 7, "2:[B3 B3 B2@6 E2]  5:E2  6:B1  7:[B4 E2]  9:E1@10",
         "2:E1@10  3:E2  5:[B4 B1 E2]  7:[B3 B3 B2>@6 E2>]",
         "1:[B3 E2>]  4:E2  6:[B3 B4 B2>@6 E2>]  8:E1@10",
         "1:E1@10  3:E2  4:B2@6  5:[B3 B3 B4 E2>]  8:E2"},

    { 8, "3:[B4 B4> B2>@6 B1>? E2>]  6:E3  7:[B3 B1 E2]  9:E2@10",
         "2:E2  4:E2@10  5:[B1 B2@6 E2]  7:[B3 B4 B4 B1>? E3>]",
         "1:[B3 E3>]  4:E2  6:[B4 B4 B2>@6 E2>]  9:E2@10",
         "1:B3  3:E2  5:[B4 B4 B2>@6 E2>]  7:E3  8:E2@10"},

    { 9, "1:E2@10  3:[B4 B4 B1? E1]  5:E3  7:B1  8:[B4 B2@6 E3]",
         "1:E2@10  2:E3  5:[B2@6 B1 E1]  7:[3xB4 B1>? E3>]",
         "1:[B4 B4 E1>]  4:E3  6:[B4 B2>@6 E3>]  8:E2@10",
         "1:[B4 B4 B2@6]  3:E1  5:[B4 B1>? B2>? B1>? B2>? E3>]  8:E3  9:E2@10"},

    {10, "2:E3@10  3:[B4 B4 B2> B1>? B2>? E3>]  5:E3  7:[B2 B2@6 B1]  8:E2",
         "1:E3@10  3:E2  5:[B2 B2 B2@6 E3]  7:[B4 B4 B1>? E3>]",
         "1:[B4 B4 E3>]  4:E2  6:[B2 B2 B2@6 E3]  8:E3@10",
         "1:B4  3:E2  4:B2@6  5:[B4 B2> B2> B1>? B2>? E3>]  8:E3  9:E3@10"},

    {11, "1:E3@10  3:[3xB4 B2 B2@6 B1? B2? E3]  5:E3  7:B1  8:E3",
         "1:E3  2:E3@10  4:[B4 B2 B1 E3]  7:[B4 B4 B2>@6 B1>? E3>]",
         "1:[B2 B2@6 E3]  4:E3  6:[3xB4 E3]  8:E3@10",
         "1:B4  3:E3  4:E3@10  5:[B4 B4 B2 B2? B1? B2? E3]  7:B2@6  8:E3"},

    {kBossLevel, "0:[5xB4]  5:E11"},
    {kSpecialBossLevel, "0:[7xB4]  5:E#10111"},
};
// clang-format on

}  // namespace

int Stage10SecretSprite::getEnemyQuestId() const {
    // Rounds up, so floor 10 gives 1 and floor 11 gives 2; the cast keeps the fraction that an
    // integer division would drop. Objects marked @6 therefore start on floor 51 and those marked
    // @10 on floor 91.
    return static_cast<int>(std::ceil(static_cast<double>(getStageId()) / kFloorsPerDepth));
}

void Stage10SecretSprite::initObjects(Vec2 basePos) {
    // A damaged save may hold a floor below 1. It is left empty.
    const int floor = getStageId();
    // Floor 20 gives 19 % 10 + 1 = 10, and floor 21 gives 1.
    const int place = floor < StageId::kFirst ? 0 : (floor - 1) % kFloorsPerDepth + 1;
    log(kDungeonLogFormat, getEnemyQuestId(), place);
    if (place == 0) return;

    // The floor's own level, then the next. A boss's floor moves on to it one pattern sooner.
    const bool hasBoss = place == kFloorsPerDepth;
    std::array<int, kPatternsPerStage> levels;
    // The whole list gets the next level, and the front is then overwritten. Floor 3 has five 3s
    // followed by 4s. Floor 10 has four 10s followed by 11s, and 11 is the highest ordinary row of
    // the table.
    levels.fill(place + 1);
    std::fill_n(levels.begin(), hasBoss ? 4 : 5, place);
    // This has to follow both fills, since it replaces the last entry. The boss floors below
    // kBasementFloorMax share one boss pattern, and from there on it is the one with E#10111.
    if (hasBoss) levels.back() = floor < AppData::kBasementFloorMax ? kBossLevel : kSpecialBossLevel;
    createPatterns(basePos, levels);
}

void Stage10SecretSprite::createPattern(Vec2 origin, int level) {
    // On floor 41 the depth is 5 and "1:[3xB1 B1@6]" builds three blocks. On floor 51 it is 6 and
    // the same text builds four.
    placeFromTable(*this, origin, kPatterns, level, {.depth = getEnemyQuestId()});
}

EnemyObjectSprite* Stage10SecretSprite::createEnemy(int id, Vec2 position, TowerRelation* tower) {
    EnemyObjectSprite* enemy = StageSprite::createEnemy(id, position, tower);
    // A null result goes back to the caller as it is.
    if (enemy) {
        enemy->setColor(kEnemyTint);
        enemy->setIsHigh(true);
    }
    return enemy;
}
