#pragma once

#include <string_view>

#include "Classes/Parts/stages/PatternParser.h"

/// What stands on ten tiles of a stage, as one line of text. A line that is not well formed does not compile.
///
///                                                      E1
///                                                      B2                          E2
///                                                      B1                          B1?
///     "0:[2xB1 B2 E1]  4:B2  6:[B3 B1>? E2>]"          B1              B2      B3----
///                                                tile  0   1   2   3   4   5   6   7   8   9
///
/// Objects
///     B1 to B4       The quest's blocks. B3 and B4 are two tiles wide.
///     E1 to E6       Its enemies. E11 to E14 are its bosses.
///     E#1013, B#101  An object by its catalogue id, whatever the quest.
///     S1 to S3       In the score attack, a wall's softer blocks: one, two and four tiles square.
///     H1 to H3       The same of its harder ones.
///
/// Places, left to right
///     4:B2           On the ground, with its left edge at tile 4.
///     0:[B1 B2 E1]   A tower at tile 0, from the bottom up. When a member breaks, those above it fall.
///     {2:[B2 B2] 2+3:B3 3:E3}
///                    Towers that carry something together, again from the bottom up. Within the braces every tile
///                    named is a tower's foot, and `2+3:` lies across the towers at 2 and 3, on the higher of them.
///
/// Marks, in this order
///     3xB1           Three of them, in a tower.
///     B1>  B1<       One tile to the right or the left of its tower's foot.
///     B1?            There half of the time, on the toss of a coin.
///     B1@6           There from depth 6 on. The basement goes one deeper every ten floors.
class Pattern {
public:
    consteval Pattern(const char* line) : _line(line) { PatternParser(_line).parse(); }

    std::vector<PatternGroup> getGroups() const { return PatternParser(_line).parse(); }

private:
    std::string_view _line;
};
