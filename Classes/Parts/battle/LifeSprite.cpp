/*
 * Lays a red copy of the gauge's picture over a black one and scales it from the left edge.
 */
#include "Classes/Parts/battle/LifeSprite.h"

using namespace engine;

bool LifeSprite::init() {
    constexpr int kBarTag = 0;
    setFrame("game_life.png");
    setColor(kBlack);
    setOpacity(170);
    _bar = addChild(Sprite::create("game_life.png"), kBarTag, kBarTag);
    _bar->setColor({255, 0, 0});
    _bar->setAnchorPoint({0, 0});
    setIsBoss(_isBoss);
    updateLifeRate(1);
    return true;
}

void LifeSprite::setIsBoss(bool isBoss) {
    _isBoss = isBoss;
    setScaleX(isBoss ? 1 : 0.5f);
}

void LifeSprite::updateLifeRate(float rate) {
    setVisible(rate > 0 && rate < 1);
    // At 0 or 1 the gauge is hidden and the bar keeps its last width.
    if (isVisible()) _bar->setScaleX(rate);
}
