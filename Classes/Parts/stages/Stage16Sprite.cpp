/*
 * Places patterns for levels 1 to 11 and the two boss levels from a table whose layouts often tie
 * columns together. Braces group such columns, and inside them a part like 1+2 names several
 * columns at once. In level 9, "{1+2:[3xB4] 1:E5 2:[B1 E5]}" lists three B4 for columns 1 and 2
 * together, then an E5 for column 1, and a B1 and an E5 for column 2. The order of the parts
 * counts, because later ones build on what a column already has.
 */
#include "Classes/Parts/stages/PatternTable.h"
#include "Classes/Parts/stages/QuestStages.h"

using namespace engine;

namespace {

// clang-format off
constexpr PatternRow kPatterns[] = {
    { 1, "1:[3xB1]  2:[B1 E1]  4:B1  5:[3xB1]  7:E1",
         "0:B1  1:B1  2:[B1 B1]  3:E1  7:[3xB1 E1]",
         "1:[3xB1 E1]  5:B1  6:[3xB1 E1]",
         "1:[3xB1]  2:[B1 B1]  3:E1  6:[B1 B1 E1]"},

    { 2, "1:[B1 B1]  2:[B1 B1 B2 E1]  4:B2  5:B2  7:E2",
         "0:[B1 B1]  1:B1  2:B2  3:E1  7:[B1 B2 B2 E2]",
         "1:[B2 B1 B1 E2]  6:[B1 B1 B2 B2 E1]",
         "1:[B1 B2]  2:[B1 B2]  3:E2  6:[B1 B1 B2 E1]"},

    { 3, "1:[B2 B2]  2:[B2 B2 B1 E2]  4:B2  5:[B2 B1]  6:E2",
         "0:B2  1:B2  2:[B2 B1 E2]  5:B2  6:[B2 B2 E2]",
         "0:[3xB2 B1 E2]  4:[3xB2 E2]",
         "1:[B2 B1]  3:E2  5:B1  7:[5xB2 E2]"},

    { 4, "0:[B3 B1>]  {2:[B2 B2] 2+3:B3 3:E3}  5:B2  6:[B1 B3]  8:E2",
         "1:B2  2:[B3 E3>]  6:[B3 B3 B2 B2 B1 E2]",
         "1:[B3 B3< B2 B2 E2]  4:[B3 B2> B1> E3>]",
         "1:[B2 B1]  3:E2  {6:B3 6+8:B3> 6:[B2> B2>] 6+8:B3> 8:E3}"},

    { 5, "{0:[B1> B2> B3] 0+2:B3> 2:E3}  4:B2  5:[B3 B3> B3>]  8:E3",
         "1:B2  2:[B3 B1 E3]  6:[B3> B3 B2> B3> E3>]",
         "1:[B3 B3> B3 B2> E3>]  5:[B1> B3 B2> E3>]",
         "1:B3  3:[B1 E3]  {6:[B2> B3] 6+8:B3> 6:B3 8:[B2 E3]}"},

    { 6, "{3:[B3< B3<] 3+4:[B3 B3] 3:[B2 B2? E3] 4:E4}  6:B1  7:E3",
         "2:B1  3:E3  {7+8:B3 8:[B3 B3] 7+8:B3 7:E3 8:[B2 B2? E4]}",
         "{1+2:B3 1:B3< 1+2:B3 2:E3}  3:E4  6:[B3 B2> B2>? E3>]",
         "1:B3  3:E3  5:[B3 B3> B3 B2> B2>? E4>]  8:E3"},

    { 7, "{2+3:B3 3+4:[B3 B3] 2+3:B3 4:E4 2:[B2 B2? E4]}  7:[B4< B1 E4]",
         "{3+4:B4 3:[B1 B1? E4] 4:E4}  7:[B3 B3> B3> B3 B2> E4>]",
         "1:[B3 B3 B4 B2> E4>]  4:E4  6:[B3 B3 B2>? E4>]",
         "1:[B3 B3]  3:E4  5:[B3 B3 B4 B2> B2>? E4>]  7:E4"},

    { 8, "1:[B3 B3> B3 B2> B2>? E4>]  5:E4  7:B1  8:[B4 B4 B1? E5]",
         "1:[B2 E4]  4:[B3 B3< B1 B4 B2? E4]  7:[B3 B4> B1>? E5>]",
         "1:[B3 B4> B4> E4>]  4:E5  6:[B3 B3> B2>? E4>]",
         "{2+3:B3 1+2:B3 3+4:B3 1+2:B4 1:[B2? E4] 4:E5}  6:[B3 B4> B2> E4>]"},

    { 9, "0:[B3 B3 E5>]  2:[B4 B4 B1>? E5>]  4:E1?  6:[B4 B1 B2]  8:E5",
         "0:E1?  2:E5  3:[B3 B3 B1 E5]  6:[B4 B4> B4 B2> B1>? E5>]",
         "{1+2:[3xB4] 1:E5 2:[B1 E5]}  6:[B3 B3 B2> E5>]",
         "1:[B3 B3 B2]  3:E5  {5:B4 5+7:B4> 5:[B4 B1>? B2>? B1>? B2>? E5>] 7:E5}"},

    {10, "0:E2?  2:[B4 B4 B3 B2 B2? E5]  {5+6:B4 5:E6 6:[B1 B1? E5]}  7:B4",
         "2:E5  3:E1?  5:[B4 B4< B2 B1? E5]  7:[B4 B4 B3 B1>? E6>]",
         "1:[B4 B4> B4 B1>? E5>]  4:E6  6:[B4 B3 B2> E5>]",
         "1:[B4 B4 B3 B2>]  3:E5  {5+6:[B4 B4] 5:[B2? E6] 6:[B2? B1? B2? E5]}"},

    {11, "1:E3?  3:[B4 B4 B2 B1? E6]  5:[3xB4 E6>]  7:[B2 E6]",
         "1:E6  3:[B4< B4 B2 B1 E6]  6:E2?  7:[B4> B4 B4> B1>? E6>]",
         "1:[B4 B4 B1> B1>? E6>]  3:E6  5:[B4 B4 B2> E6>]  7:[B4 B4 E1>?]",
         "{1+2:[3xB4] 1:E6 2:[B2 E6]}  4:[B4 B1>? B2>? E6>]  6:B4"},

    {kBossLevel, "0:[5xB4]  5:E11"},
    {kSecondBossLevel, "0:[7xB4]  5:E12"},
};
// clang-format on

}  // namespace

// Quests 16 to 19 are built as this class, and Stage20Sprite also calls this method for the levels
// it doesn't handle itself. A change to the rows of levels 1 to 11 or of kBossLevel therefore
// reaches Stage20Sprite too. The kSecondBossLevel row doesn't, since Stage20Sprite catches that
// level first.
void Stage16Sprite::createPattern(Vec2 origin, int level) {
    placeFromTable(*this, origin, kPatterns, level);
}
