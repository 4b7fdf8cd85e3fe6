/*
 * Starts the sky, the castle and the cliff away from their places and slides them home while the
 * hero looks on. Setting up subtracts a vector from each plane and the pan later adds the same
 * one, so both ends must share these constants.
 */
#include "Classes/Layers/story/VistaScenarioLayers.h"

using namespace engine;

namespace {

// How far each plane travels in the pan, in design pixels. It starts that far from where it belongs.
constexpr Vec2 kSkyPan{-192, 24};
constexpr Vec2 kCastlePan{-160, 16};
constexpr Vec2 kCliffPan{0, 8};
constexpr float kPanSeconds = 3;

}  // namespace

bool VistaScenarioLayer::init() {
    if (!CliffScenarioLayer::init()) return false;
    // Subtracting (-192, 24) puts the sky 192 to the right of its place and 24 below it.
    _sky->setPosition(_sky->getPosition() - kSkyPan);
    _castleHolder->setPosition(_castleHolder->getPosition() - kCastlePan);
    getMoveSprite()->setPosition(getMoveSprite()->getPosition() - kCliffPan);
    return true;
}

void VistaScenarioLayer::runStep(int step) {
    switch (step) {
        case -1: walkTo(kLookout, 3); break;
        case 0:
            getPlayerSprite()->runBack();
            talk({_key});
            // The talk brings the next step by itself; nothing waits for the pan's three seconds.
            panToCastle();
            break;
        default: showFadeout();
    }
}

void VistaScenarioLayer::panToCastle() {
    _sky->runAction(act::moveBy(kPanSeconds, kSkyPan));
    _castleHolder->runAction(act::moveBy(kPanSeconds, kCastlePan));
    getMoveSprite()->runAction(act::moveBy(kPanSeconds, kCliffPan));
}
