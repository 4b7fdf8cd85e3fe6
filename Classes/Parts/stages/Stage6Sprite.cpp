/*
 * Places patterns from a table with the same levels as Stage1Sprite's, 1 to 6 and kBossLevel, but
 * with other layouts: level 1 opens with three B1 in column 0, where Stage1Sprite has one. The
 * boss row is the same in both.
 */
#include "Classes/Parts/stages/PatternTable.h"
#include "Classes/Parts/stages/QuestStages.h"

using namespace engine;

namespace {

// clang-format off
constexpr PatternRow kPatterns[] = {
    {1, "0:[3xB1]  1:E1  5:B1  7:E1",
        "0:[3xB1 E1]  5:B1  6:E1",
        "1:[B1 B1 E1]  6:[B1 B1 E1]",
        "1:B1  3:E1  4:B1  6:[B1 B1 E1]"},

    {2, "0:[B2 B1 B1]  1:E1  5:B2  7:E2",
        "0:[B1 B1 B2 E1]  5:B2  6:E2",
        "1:[B1 B1 B2 E2]  5:[B2 E1]",
        "1:B1  3:E2  6:[B2 B2 B1 E1]"},

    {3, "0:[3xB2]  1:E2  4:B2  5:[B1 B2]  6:E2",
        "0:[B2 B2]  3:E2  5:[3xB2 E2]",
        "1:[B1 B2 E2]  4:[B2 B2]  5:[B2 B2]  6:E2",
        "0:[B2 E2]  6:[4xB2 E2]"},

    {4, "0:[B3 B2]  2:E1  4:[B3 3xB2]  6:E3",
        "0:[B3 B2 B2]  2:E1  5:[B3 B2> B2> E3>]",
        "1:[B3 B3 E3]  6:[3xB2]  8:E1",
        "0:[B3 E3>]  6:[B3 3xB2 E1]"},

    {5, "0:[B3 B3 B2]  2:E2  5:[B4 B4 B3]  7:E3",
        "0:[B4 B3]  2:E2  5:[B3 B4 B3 E3]",
        "1:[B4 B3 B4 E3>]  5:[B3 B3 B2]  7:E2",
        "2:[B4 B3 E3>]  6:[B3 B4 B3 E2]"},

    {6, "0:[B4 B4]  3:E3  5:[3xB4 B3]  7:E3",
        "0:[B4 B4]  2:E3  5:[3xB4 B3 E3]",
        "1:[3xB4 E3>]  4:B4  6:E3  7:B4",
        "0:[B4 B4 E3>]  6:[3xB4 E3]"},

    {kBossLevel, "0:[5xB4]  5:E11"},
};
// clang-format on

}  // namespace

// The level must be 1 to 6 or kBossLevel to match a row, as nothing here falls back to another
// class's table.
void Stage6Sprite::createPattern(Vec2 origin, int level) {
    placeFromTable(*this, origin, kPatterns, level);
}
