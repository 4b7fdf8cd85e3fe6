#pragma once

#include <array>
#include <span>

#include "Classes/Parts/battle/PatternLevels.h"
#include "Classes/Parts/stages/Pattern.h"
#include "engine/core/Geometry.h"

class StageSprite;

/// A row of a stage's table: a level with its four variants, or with one pattern that serves for all four.
struct PatternRow {
    constexpr PatternRow(int number, Pattern a, Pattern b, Pattern c, Pattern d)
        : level(number), variants{a, b, c, d} {}
    constexpr PatternRow(int number, Pattern only) : PatternRow(number, only, only, only, only) {}

    int level;
    std::array<Pattern, 4> variants;
};

/// What the signs of the notation that only one stage uses stand for.
struct PatternContext {
    int depth = 0;
    int softerBlockId = 0;  ///< The id of S1. The larger sizes follow it.
    int harderBlockId = 0;  ///< The id of H1.
};

/// Builds the pattern on the stage in the order it is written, with its tile 0 at the origin.
void placePattern(StageSprite& stage, engine::Vec2 origin, const Pattern& pattern, const PatternContext& context = {});

/// Draws a variant from the stage's bag and builds that pattern of the level. For a level that the table lacks it
/// draws all the same, and builds nothing.
void placeFromTable(StageSprite& stage, engine::Vec2 origin, std::span<const PatternRow> table, int level,
                    const PatternContext& context = {});
