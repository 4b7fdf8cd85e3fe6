#pragma once

#include "tests/game/TestGame.h"
#include "tests/monkey/Dice.h"

enum class SaveKind {
    New,
    Finished,  ///< Everything cleared, with the last presents yet to collect and gold to spend.
    Hostile,   ///< Finished, and then edited by an enemy.
};

/// Rewrites the game's save, whose keys only the game knows in full, reads it as a launch does, and opens the title.
/// A new save is left to grow.
void reloadWith(TestGame& game, SaveKind kind, Dice& dice);
