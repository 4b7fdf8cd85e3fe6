#pragma once

#include <gtest/gtest.h>

#include "tests/game/TestGame.h"

enum class Temper {
    Hasty,    ///< Skips the stories and retires from the battles.
    Patient,  ///< Reads every story and plays every battle to its end.
};

/// Makes for the title with nothing but plain taps on what is on show; from the title, goes into the game and back.
/// Fails if that takes longer than a player of this temper would put up with.
testing::AssertionResult findsWayOut(TestGame& game, Temper temper);

/// Runs frames as long as the engine allows: the cheapest way to pass time.
void stutterFor(drive::Driver& game, double seconds);
