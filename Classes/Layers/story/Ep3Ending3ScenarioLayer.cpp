/*
 * Rolls the last credits and adds a picture for each one shown to a holder beside the world
 * sprite. When the roll is over, the dimming lifts and the scene stays until a tap starts the
 * fade-out.
 */
#include "Classes/Layers/story/Ep3Ending3ScenarioLayer.h"

#include "Classes/Parts/story/VignetteSprite.h"

using namespace engine;

bool Ep3Ending3ScenarioLayer::init() {
    if (!CreditsScenarioLayer::init()) return false;
    // On the world's ground line, where it stays while the world sinks.
    _vignettes = addChild(Sprite::create(), kTagVignettes, kTagVignettes);
    // Gives the holder the world's scale, so the vignettes are laid out in dots as well.
    _vignettes->setScale(Utils::getPixelPerDot());
    _vignettes->setAnchorPoint(Anchor::kBottomLeft);
    _vignettes->setPositionY(getMoveSprite()->getPositionY());
    return true;
}

void Ep3Ending3ScenarioLayer::runStep(int step) {
    switch (step) {
        case -1: talk({"STR_SCN_EP3ED3_01"}); break;
        case 0: rollCredits(4, 6); break;
        case 1:
            _dimming->runAction(after(0.5f, act::fadeTo(0.2f, 0)));
            waitForTap();
            break;
        default: showFadeout();
    }
}

void Ep3Ending3ScenarioLayer::createEndingSpr(int endingIdx) {
    _vignettes->addChild(VignetteSprite::create(endingIdx));
}
