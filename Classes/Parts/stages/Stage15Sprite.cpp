/*
 * Places patterns from a table with the same levels as Stage11Sprite's: 1 to 11 with four layouts
 * each, and two boss levels with one. The level comes from the caller, and createPattern passes it
 * on with the whole table. The ordinary rows tend to be fuller than Stage11Sprite's: the first
 * layout of level 1 has three B1 in column 5 instead of two, and the first layouts of levels 9 to
 * 11 begin with an additional enemy. The boss rows are the same.
 */
#include "Classes/Parts/stages/PatternTable.h"
#include "Classes/Parts/stages/QuestStages.h"

using namespace engine;

namespace {

// clang-format off
constexpr PatternRow kPatterns[] = {
    { 1, "1:[B1 B1]  2:[B1 E1]  4:B1  5:[3xB1]  7:E1",
         "0:B1  1:B1  2:[B1 B1]  3:E1  7:[B1 B1 E1]",
         "1:[B1 B1 E1]  4:B1  6:[3xB1 E1]",
         "1:B1  2:[3xB1]  3:E1  6:[B1 B1 E1]"},

    { 2, "1:[B1 B1]  2:[B1 B1 B2 E1]  4:B2  5:B2  7:E2",
         "0:[B1 B1]  1:B1  2:B2  3:E1  7:[B2 B1 B2 E2]",
         "1:[B2 B1 B1 E2]  6:[B2 B1 B1 B2 E1]",
         "1:B2  2:[B1 B2]  3:E2  6:[B1 B2 B1 B1 E1]"},

    { 3, "1:[B2 B2]  2:[B2 B2 B1 E2]  4:B2  5:[B2 B1]  7:E2",
         "0:B2  1:B2  2:[B2 B1 E2]  5:B2  6:[B2 B2 E2]",
         "0:[4xB2 B1 E2]  4:[B2 B2 E2]",
         "1:B2  3:E2  5:B1  7:[5xB2 E2]"},

    { 4, "0:[B3 B3]  2:[B2 B2 B1 E3]  4:B2  5:[B3 B1]  7:E2",
         "1:B2  2:[B3 E3]  6:[B3 B3 B2 B2 B1 E2]",
         "1:[B3 B3< B2 B2 E2]  4:[B3 B2> B1> E3>]",
         "1:[B2 B1]  3:E2  6:[B3 B3> B3 B2> B2> E3>]"},

    { 5, "0:[B3 B3> B3 B1> E3>]  4:B3  6:[3xB3]  8:E3",
         "0:B3  2:[B3 B1 E3]  6:[B3 B3 B3> B3 E3>]",
         "1:[B3 B3> B3 B3> E3>]  4:[B3 B3> B1> E3>]",
         "1:B3  3:B1  4:E3  6:[B3 B3> B3 B3> B3 E3>]"},

    { 6, "3:[B3 B3< B2 B2? E3]  5:E3  7:B1  8:E4",
         "1:E3  6:E3  7:[B3 B3 B2> B2>? E4>]",
         "1:[B3 E3>]  4:E4  6:[B3 B2> B2>? E3>]",
         "1:B3  3:E3  5:[B3 B2> B2>? E4>]  7:E3"},

    { 7, "2:[B3 B3 B2 B2? E4]  4:E4  6:B1  8:E4",
         "1:E4  6:[B1 E4]  7:[B3 B3 B2> B2>? E4>]",
         "1:[B3 B2> E4>]  4:E4  6:[B3 B2>? E4>]",
         "1:B3  3:E4  5:[B3 B2> B2>? E4>]  7:E4"},

    { 8, "1:[B3 B3> B2> B2>? B1>? E4>]  4:E4  6:B1  8:E5",
         "3:E4  5:[B1 B2? E4]  7:[B3 B3 B2> B1>? E5>]",
         "1:[B3 B2> B2>? E4>]  4:E5  6:[B3 E4>]",
         "1:B3  3:E4  5:[B3 B2> B2>? E4>]  7:E5"},

    { 9, "0:E1?  2:[B3 B4 B1? E5]  5:E5  7:[B1 B2]  8:E5",
         "0:E1?  2:E5  5:[B1 E5]  7:[B3 B4 B2> B1>? E5>]",
         "1:[B4 E5>]  4:E5  6:[B3 B2> E5>]",
         "1:[B3 B2]  3:E5  5:[B4 B1>? B2>? B1>? B2>? E5>]  8:E5"},

    {10, "0:E2?  2:[B4 B4 B2 B1? B2? E5]  4:E6  6:B1  7:E5",
         "2:E5  3:E2?  5:[B1 B2 B1? E5]  7:[B4 B4 B1>? E6>]",
         "1:[B4 B1>? E5>]  4:E6  6:[B4 B2> E5>]",
         "1:[B4 B2>]  3:E5  5:[B4 B1>? B2>? B1>? B2>? E6>]  8:E5"},

    {11, "1:E3?  3:[B4 B4 B2 B1? B2? E6]  5:E6  7:B1  8:E6",
         "1:E6  3:[B2 B1 E6]  5:E3?  7:[B4 B4 B1>? E6>]",
         "1:[B4 B1>? B1> E6>]  4:E6  6:[B4 B2> E6>]",
         "1:[B4 B2> E6>]  4:[B4 B1>? B2>? B1>? B2>? E6>]  7:E6"},

    {kBossLevel, "0:[5xB4]  5:E11"},
    {kSecondBossLevel, "0:[7xB4]  5:E12"},
};
// clang-format on

}  // namespace

// The table is visible in this file only, so a subclass that inherits this method gets these rows,
// whatever table its own file has. To match a row, the level must be 1 to 11, kBossLevel or
// kSecondBossLevel.
void Stage15Sprite::createPattern(Vec2 origin, int level) {
    placeFromTable(*this, origin, kPatterns, level);
}
