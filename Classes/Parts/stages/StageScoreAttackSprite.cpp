#include "Classes/Parts/stages/StageScoreAttackSprite.h"

#include <algorithm>

#include "Classes/Parts/stages/PatternTable.h"

using namespace engine;

namespace {

// The catalogue holds the blocks in four tiers of four grades of three sizes.
constexpr int kFirstBlockId = QuestId::kScoreAttack * kObjectIdsPerQuest + 1;
constexpr int kTiers = 4;
constexpr int kGrades = 4;
constexpr int kSizes = 3;

/// Within a tier a wall's harder and softer blocks take turns to go up a grade, until both are at the top.
constexpr int kWallsPerTier = 2 * kGrades - 1;

constexpr int kOpeningWalls[] = {1, 2};

// Every wall is eight tiles square. Those of a list take turns.
// clang-format off
constexpr Pattern kOpeningWall =
    "{0:[S1 H1 S1 H1 S1 H1 S1 H1] 1:[H1 S1 H1 S1 H1 S1 H1 S1]} "
    "{2:[S1 H1 S1 H1 S1 H1 S1 H1] 3:[H1 S1 H1 S1 H1 S1 H1 S1]} "
    "{4:[S1 H1 S1 H1 S1 H1 S1 H1] 5:[H1 S1 H1 S1 H1 S1 H1 S1]} "
    "{6:[S1 H1 S1 H1 S1 H1 S1 H1] 7:[H1 S1 H1 S1 H1 S1 H1 S1]}";

constexpr Pattern kFirstTierWalls[] = {
    "{0+1:S2 0:[S1 H1] 1:[H1 S1] 0+1:H2 0:[S1 H1] 1:[H1 S1]} "
    "{2:[S1 H1] 3:[H1 S1] 2+3:S2 2:[S1 H1] 3:[H1 S1] 2+3:H2} "
    "{4+5:H2 4:[S1 H1] 5:[H1 S1] 4+5:S2 4:[S1 H1] 5:[H1 S1]} "
    "{6:[S1 H1] 7:[H1 S1] 6+7:H2 6:[S1 H1] 7:[H1 S1] 6+7:S2}",

    "{0:[S1 S1 H1 H1 S1 S1 H1 H1] 1:[S1 S1 H1 H1 S1 S1 H1 H1]} "
    "{2+3:[H2 S2 H2 S2]} "
    "{4:[S1 S1 H1 H1 S1 S1 H1 H1] 5:[S1 S1 H1 H1 S1 S1 H1 H1]} "
    "{6+7:[H2 S2 H2 S2]}",

    "{0:[H1 S1] 1:[H1 S1] 0+1:H2 0:[S1 H1] 1:[S1 H1] 0+1:S2} "
    "{2:[S1 H1] 3:[S1 H1] 2+3:S2 2:[H1 S1] 3:[H1 S1] 2+3:H2} "
    "{4:[H1 S1] 5:[H1 S1] 4+5:H2 4:[S1 H1] 5:[S1 H1] 4+5:S2} "
    "{6:[S1 H1] 7:[S1 H1] 6+7:S2 6:[H1 S1] 7:[H1 S1] 6+7:H2}",
};

constexpr Pattern kLaterWalls[] = {
    "{0+1+2+3:S3 0+1:H2 0:[S1 S1] 1:[S1 S1] 2:[H1 H1] 3:[H1 H1] 2+3:S2} "
    "{4+5:H2 4:[S1 S1] 5:[S1 S1] 4+5:S2 4:[H1 H1] 5:[H1 H1]} "
    "{6:[S1 S1] 7:[S1 S1] 6+7:H2 6:[H1 H1] 7:[H1 H1] 6+7:S2}",

    "{0+1:S2 0:[H1 H1] 1:[H1 H1] 0+1:S2 0:[H1 S1] 1:[S1 H1]} "
    "{2+3+4+5:S3 2:[S1 H1] 3:[H1 S1] 2+3:H2 4+5:H2 4:[S1 H1] 5:[H1 S1]} "
    "{6:[S1 S1] 7:[S1 S1] 6+7:H2 6:[H1 S1] 7:[S1 H1] 6+7:S2}",

    "{0:[H1 S1] 1:[H1 S1] 0+1:H2 0:[S1 H1] 1:[S1 H1] 0+1:S2} "
    "{2+3:S2 2:[H1 S1] 3:[H1 S1] 2+3:S2 2:[S1 H1] 3:[S1 H1]} "
    "{4+5+6+7:S3 4:[H1 S1] 5:[H1 S1] 4+5:H2 6+7:H2 6:[S1 H1] 7:[S1 H1]}",
};
// clang-format on

const Pattern& getWall(int number) {
    if (number <= std::ssize(kOpeningWalls)) return kOpeningWall;
    if (number <= kWallsPerTier) return kFirstTierWalls[number % std::size(kFirstTierWalls)];
    return kLaterWalls[number % std::size(kLaterWalls)];
}

/// After the last tier the walls stay as hard as they are.
PatternContext getBlocks(int number) {
    const int progress = std::clamp(number, 1, kTiers * kWallsPerTier) - 1;
    const int tier = progress / kWallsPerTier;
    const int step = progress % kWallsPerTier;
    const auto idOf = [tier](int grade) { return kFirstBlockId + (tier * kGrades + grade) * kSizes; };
    return {.softerBlockId = idOf(step / 2), .harderBlockId = idOf((step + 1) / 2)};
}

}  // namespace

void StageScoreAttackSprite::initEndLength() {
    setEndLength(0);
    setSignVisible(false);
}

void StageScoreAttackSprite::initObjects(Vec2 basePos) {
    createPatterns(basePos, kOpeningWalls);
}

void StageScoreAttackSprite::createPattern(Vec2 origin, int level) {
    placePattern(*this, origin, getWall(level), getBlocks(level));
}
