/*
 * Builds the hammer from its weapon's two pictures, with the glow centred behind it.
 */
#include "Classes/Parts/battle/HammerSprite.h"

#include "engine/core/Format.h"

using namespace engine;

bool HammerSprite::init(int weaponId) {
    constexpr int kGlowTag = 0;
    _identifier = weaponId;
    setFrame(format("game_hammer_%02d.png", weaponId));
    _glow = addChild(Sprite::create(format("game_hammer_eff_%02d.png", weaponId)), -1, kGlowTag);
    _glow->setPosition(Rect{{}, getContentSize()}.center());
    // Hides the glow, so it has to follow the line that creates it.
    runReady();
    return true;
}
