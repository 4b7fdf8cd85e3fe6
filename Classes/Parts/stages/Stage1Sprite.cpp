/*
 * Places the first quest's patterns from a table with levels 1 to 6, four layouts each, and
 * kBossLevel with one. createPattern passes the table and the level to placeFromTable, together
 * with the stage and the origin to build from.
 */
#include "Classes/Parts/stages/PatternTable.h"
#include "Classes/Parts/stages/QuestStages.h"

using namespace engine;

namespace {

// clang-format off
constexpr PatternRow kPatterns[] = {
    {1, "0:B1  1:B1  5:E1",
        "0:[B1 B1]  5:E1",
        "0:B1  4:B1  5:E1",
        "2:[B1 B1]  5:E1"},

    {2, "0:B2  1:B1  4:[B2 B1]  5:E1",
        "0:[B1 B2]  5:[B2 B1]  6:E1",
        "0:B1  1:B2  4:B1  5:[B2 E1]",
        "2:[B1 B2 B1]  5:[B2 E1]"},

    {3, "0:[B2 B2]  1:B2  4:B2  5:[B2 E2]",
        "0:[B2 B2]  4:[B2 B2]  5:[B2 E2]  6:B1",
        "0:B2  1:[B2 B2]  5:[B2 B2]  6:E2",
        "1:[3xB2]  4:[B2 B2 B1]  5:E2"},

    {4, "0:B2  2:E2  4:[B3 B3 E1>]",
        "0:[B2 B2]  1:E2  5:[B3 B3 E1]",
        "0:B2  1:[B2 E1]  5:[B3 B3 E2>]",
        "0:[B2 E1]  6:[B3 B3 E2]"},

    {5, "0:[B3 B4]  4:[B4 B3 E3>]",
        "2:[B3 B4 B3]  5:[B4 E3]",
        "0:B3  3:B2  4:[B4 B3 B4]  6:E3",
        "0:B2  1:[B3 B4 B3]  5:B4  7:E3"},

    {6, "0:[B4 B4]  3:E2  5:[3xB2]  6:E3",
        "2:[B4 B4 E2>]  5:[3xB2 E3]",
        "0:B2  2:[B2 B2 E3]  3:B2  6:[B4 B4 E2]",
        "2:[3xB2]  3:B2  4:E2  6:[B4 B4 E3]"},

    {kBossLevel, "0:[5xB4]  5:E11"},
};
// clang-format on

}  // namespace

// The table has no row for kSecondBossLevel or for an ordinary level above 6, so the levels asked
// for must stay within it.
void Stage1Sprite::createPattern(Vec2 origin, int level) {
    placeFromTable(*this, origin, kPatterns, level);
}
