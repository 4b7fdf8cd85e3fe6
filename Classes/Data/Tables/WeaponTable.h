/*
 * Fixes the design values of the hammers at compile time, one row each, in a table shared by the
 * code that includes it. Rows are filled by position, so the order of the fields and of the
 * columns has to change together; two swapped int columns would still compile.
 */
#pragma once

#include "engine/core/Color.h"

/// One hammer as designed. WeaponData says what the columns mean.
struct WeaponRow {
    // Unique in the table but not an index: it jumps from 24 to 101, so a row has to be searched
    // for by id.
    int id;
    const char* nameKey;
    // 0 for the first hammer and for the secret ones, so a price of 0 does not tell them apart.
    int price;
    // Does not rise with each row: hammer 22, the one with two waves, has 48 between neighbours of
    // 165 and 198.
    int attack;
    // Never above attackArea in the table; hammer 101 has 2 for both.
    int attackAreaMin;
    int attackArea;
    int attackCnt;
    int chargePer;
    float headCenterDistance;
    float headTopDistance;
    engine::Color color;
    // Rises through hammers 1 to 24. The last has 740, just under the 750 stars that the ordinary
    // stages of kQuestTable can give: 50 stages in quests 1 to 10 and 100 in quests 11 to 20, at 5
    // stars each.
    int releaseStarCnt;
};

/// In the order of the equip screen. Ids above 100 are the secret hammers, which come as presents.
// clang-format off
inline constexpr WeaponRow kWeaponTable[] = {
    // id              name   price  atk  near  far  waves  charge  head  tip           colour  stars
    {   1, "STR_WEAPON_001",      0,   2,    0,   2,     1,      0,    8,  11, {255, 240, 200},     0 },
    {   2, "STR_WEAPON_002",    300,   4,    0,   3,     1,      0,    8,  12, {200, 200, 200},     1 },
    {   3, "STR_WEAPON_003",    500,  10,    0,   3,     1,      0,    8,  12, {255, 200, 170},    13 },
    {   4, "STR_WEAPON_004",   1000,  16,    0,   3,     1,      0,    8,  12, {200, 200, 200},    26 },
    {   5, "STR_WEAPON_005",   2000,  19,    0,   4,     1,      0,    8,  12, {210, 240, 240},    40 },
    {   6, "STR_WEAPON_006",   3200,  26,    0,   4,     1,      0,    8,  12, {210, 220, 255},    55 },
    {   7, "STR_WEAPON_007",   4700,  33,    0,   4,     1,      0,    9,  13, {255, 210, 210},    70 },
    {   8, "STR_WEAPON_008",   6500,  36,    0,   5,     1,      0,   10,  13, {200, 255, 240},    85 },
    {   9, "STR_WEAPON_009",   8500,  44,    0,   5,     1,      0,   10,  14, {200, 240, 255},   100 },
    {  10, "STR_WEAPON_010",  10500,  47,    0,   6,     1,      0,   10,  15, {255, 255, 210},   115 },
    {  11, "STR_WEAPON_011",  13000,  55,    0,   6,     1,      0,   10,  15, {220, 200, 255},   130 },
    {  12, "STR_WEAPON_012",  16000,  59,    0,   7,     1,      0,   13,  18, {255, 220, 180},   145 },
    {  13, "STR_WEAPON_013",  19000,  68,    0,   7,     1,      0,   13,  18, {200, 255, 200},   160 },
    {  14, "STR_WEAPON_014",  23000,  73,    0,   8,     1,      0,   13,  18, {230, 190, 255},   180 },
    {  15, "STR_WEAPON_015",  27000,  82,    0,   8,     1,      0,   13,  18, {220, 230, 255},   200 },
    {  16, "STR_WEAPON_016",  40000,  92,    0,  10,     1,      0,   13,  18, {255, 255, 255},   230 },
    {  17, "STR_WEAPON_017",  60000, 114,    0,   6,     1,      0,   13,  18, {255, 200, 220},   280 },
    {  18, "STR_WEAPON_018",  75000, 140,    2,   4,     1,     30,   13,  18, {200, 220, 255},   340 },
    {  19, "STR_WEAPON_019",  90000, 124,    0,   7,     1,      0,   13,  18, {220, 255, 240},   410 },
    {  20, "STR_WEAPON_020", 120000, 132,    0,   8,     1,     10,   13,  18, {255, 220, 200},   490 },
    {  21, "STR_WEAPON_021", 160000, 165,    0,   9,     1,     10,   13,  18, {220, 200, 220},   540 },
    {  22, "STR_WEAPON_022", 220000,  48,    2,   6,     2,      0,   13,  18, {255, 245, 220},   580 },
    {  23, "STR_WEAPON_023", 320000, 198,    4,   6,     1,     20,   13,  18, {200, 210, 220},   650 },
    {  24, "STR_WEAPON_024", 500000, 224,    2,  10,     1,     30,   13,  18, {255, 255, 255},   740 },
    { 101, "STR_WEAPON_101",      0,   1,    2,   2,     1,      0,   13,  18, {255, 205, 210},     0 },
    { 102, "STR_WEAPON_102",      0,   1,    0,   2,     1,      0,   13,  18, {200, 200, 210},     0 },
    { 103, "STR_WEAPON_103",      0, 255,    3,  12,     1,     40,   13,  18, {255, 255, 255},     0 },
};
// clang-format on
