#pragma once

// What flies off when the hammer strikes, in a battle and in the stories of the castles. Positions are in dots.

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

/// How a kind of piece is thrown, in design pixels.
struct Throw {
    int extraLength;
    int extraHeight;
    float landingY;   ///< Above the ground.
    float fadeStart;  ///< As a share of the first hop's time; the second hop ends at 1.5.
};

/// Throws a piece back over the hero's shoulder. It spins, bounces once and fades, and then runs `end`.
void throwPiece(engine::Node& piece, engine::Vec2 start, const Throw& kind, const engine::ActionPtr& end,
                float groundY = 0);

/// From one to five, as a blow's power goes from 0 to 1.
int blockPieceCnt(float power);
/// Adds a piece of rubble at about that position, and throws it.
engine::Sprite* throwBlockPiece(engine::Node& parent, engine::Vec2 position, const engine::ActionPtr& end,
                                float groundY = 0);
