#pragma once

#include <optional>

#include "Classes/Data/Ids.h"
#include "engine/core/Color.h"

/// One quest as designed.
struct QuestRow {
    int id;
    const char* nameKey;
    engine::Color color;
    int timeBonusRate;
    int stageCnt;  ///< Of ordinary stages, which count from 1 and are rated with stars.
    std::optional<engine::Color> cover;
};

/// Every so many ordinary stages, one ends in a boss.
inline constexpr int kStagesPerBoss = 5;

/// In the order in which the quests open.
// clang-format off
inline constexpr QuestRow kQuestTable[] = {
    // id             name           colour  rate  stages              cover
    {   1, "STR_QUEST_001", {200, 240, 180},    1,      5,                {} },
    {   2, "STR_QUEST_002", {140, 160, 170},    2,      5,                {} },
    {   3, "STR_QUEST_003", {210, 190, 240},    3,      5,                {} },
    {   4, "STR_QUEST_004", {190, 200, 240},    4,      5,                {} },
    {   5, "STR_QUEST_005", {180, 200, 220},    5,      5,                {} },
    {   6, "STR_QUEST_006", {250, 240, 190},    6,      5,                {} },
    {   7, "STR_QUEST_007", {150, 255, 250},    7,      5,                {} },
    {   8, "STR_QUEST_008", {255, 220, 160},    8,      5,                {} },
    {   9, "STR_QUEST_009", {190, 240, 255},    9,      5,                {} },
    {  10, "STR_QUEST_010", {180, 100, 200},   10,      5,                {} },
    {  11, "STR_QUEST_011", {110, 130, 230},   11,     10,                {} },
    {  12, "STR_QUEST_012", {230, 240, 140},   12,     10,                {} },
    {  13, "STR_QUEST_013", {180, 255, 240},   13,     10,                {} },
    {  14, "STR_QUEST_014", {255, 160, 130},   14,     10,                {} },
    {  15, "STR_QUEST_015", {150, 140, 220},   15,     10,                {} },
    {  16, "STR_QUEST_016", {220, 120, 120},   16,     10, {{ 75,   0,   0}} },
    {  17, "STR_QUEST_017", {220, 230, 225},   17,     10, {{220, 225, 240}} },
    {  18, "STR_QUEST_018", {160, 200, 200},   18,     10,                {} },
    {  19, "STR_QUEST_019", {100, 160, 150},   19,     10, {{ 55,  40, 120}} },
    {  20, "STR_QUEST_020", {255, 255, 255},   20,     10, {{ 45,   0,  45}} },
    { 103, "STR_QUEST_103", {255, 255, 255},    0,      0, {{  0,   0,   0}} },
    { 201, "STR_QUEST_201", {255, 255, 255},    0,      0,                {} },
};
// clang-format on

/// A stage without stars, which follows its quest's ordinary ones.
struct SpecialStageRow {
    int questId;
    int detailId;
    const char* nameKey;  ///< Null when the name is made up from the floor or level.
    bool isBoss;
    bool isSecret;
};

// clang-format off
inline constexpr SpecialStageRow kSpecialStageTable[] = {
    //                quest                        stage                name   boss  secret
    {     QuestId::kEp1Last,        StageId::kHiddenBoss,    "STR_QUEST_010",  true,   true },
    {     QuestId::kEp1Last,          StageId::kBasement,            nullptr, false,  false },
    {     QuestId::kEp3Last,        StageId::kHiddenBoss,    "STR_QUEST_020",  true,   true },
    {     QuestId::kPassage,             StageId::kFirst,            nullptr, false,  false },
    { QuestId::kScoreAttack,             StageId::kFirst, "STR_QUEST_201_01", false,  false },
    { QuestId::kScoreAttack, StageId::kScoreAttackSecond, "STR_QUEST_201_02", false,  false },
};
// clang-format on
