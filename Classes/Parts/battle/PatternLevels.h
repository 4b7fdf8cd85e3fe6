#pragma once

// What a stage's schedule and its table of patterns agree on.

inline constexpr int kPatternTiles = 10;
inline constexpr int kPatternsPerStage = 10;

// Levels 1 to 11 are the ordinary patterns, from easy to hard. These end a stage.
inline constexpr int kBossLevel = 101;
inline constexpr int kSecondBossLevel = 102;
inline constexpr int kSpecialBossLevel = 201;
inline constexpr int kSecondSpecialBossLevel = 202;
