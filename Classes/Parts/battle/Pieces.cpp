/*
 * Throws pieces to the left in two hops, the second with half the length, height and time of the
 * first. Flight, fade and spin run side by side as separate actions, and only the flight leads to
 * `end`. Chance varies the length, height, time, fade and spin, so pieces thrown together spread
 * out.
 */
#include "Classes/Parts/battle/Pieces.h"

#include <algorithm>

#include "Classes/Utils/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

constexpr std::uint8_t kPieceOpacity = 204;
constexpr Throw kBlockThrow{48, 32, 2, 1.1f};
constexpr float kPowerForOneMore[] = {0.2f, 0.4f, 0.6f, 0.8f};

}  // namespace

void throwPiece(Node& piece, Vec2 start, const Throw& kind, const ActionPtr& end, float groundY) {
    const float length = Utils::pixelToDot(32 + Utils::getRandom(kind.extraLength));
    const float height = Utils::pixelToDot(4 + Utils::getRandom(kind.extraHeight));
    // A higher start or hop takes longer: a height of 10 from a y of 20 gives 1 second plus the
    // random part.
    const float time = ((2 * height + start.y) * 2 + 20 + Utils::getRandom(40)) * 0.01f;
    // The fade takes a random share of the time left until the second landing, so it is over by
    // then.
    const float fadeTime = (1.5f - kind.fadeStart) * time * Utils::getRandom(10) * 0.1f;
    const float y = groundY + Utils::pixelToDot(kind.landingY);

    piece.setOpacity(kPieceOpacity);
    piece.setPosition(start);
    piece.runAction(act::sequence({act::jumpTo(time, {start.x - length, y}, height),
                                   act::jumpTo(time / 2, {start.x - 1.5f * length, y}, height / 2), end}));
    piece.runAction(act::sequence({act::delay(kind.fadeStart * time), act::fadeTo(fadeTime, 0)}));
    // The spin has no end of its own; it lasts until it is stopped or the piece is removed.
    piece.runAction(act::repeatForever(act::rotateBy(1, -(30 + Utils::getRandom(90)))));
}

int blockPieceCnt(float power) {
    // A power of 0.5 passes 0.2 and 0.4, which gives three pieces.
    return 1 + static_cast<int>(std::ranges::count_if(kPowerForOneMore, [power](float step) { return power >= step; }));
}

Sprite* throwBlockPiece(Node& parent, Vec2 position, const ActionPtr& end, float groundY) {
    const Vec2 start = position + Vec2{0, Utils::getRandom(8) - 4.0f};
    Sprite* piece = parent.addChild(Sprite::create(format("game_obj_piece_%02d.png", Utils::getRandom(1, 3))));
    throwPiece(*piece, start, kBlockThrow, end, groundY);
    return piece;
}
