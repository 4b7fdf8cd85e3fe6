/*
 * Flies a ghost out over the credits and makes it swoop at the viewer when they end. The roll and
 * the flight start in one step, while a timer compares the ghost's position with the stored one to
 * turn it along its path. The step before the fade-out cuts the flight short and fits its
 * movements to one shared length.
 */
#include "Classes/Layers/story/Ep1Ending2ScenarioLayer.h"

#include "Classes/Data/Ids.h"

using namespace engine;

bool Ep1Ending2ScenarioLayer::init() {
    if (!CreditsScenarioLayer::init()) return false;
    _ghost = getMoveSprite()->addChild(pictureAt("event_ghost_01.png", tile(12.2f, 1.5f)), kTagGhost, kTagGhost);
    _ghost->setVisible(false);
    return true;
}

void Ep1Ending2ScenarioLayer::runStep(int step) {
    switch (step) {
        case -1: talk({"STR_SCN_EP1ED2_01"}); break;
        case 0:
            rollCredits(0, 2);
            releaseGhost();
            break;
        case 1: swallowScreen(); break;
        default: showFadeout();
    }
}

void Ep1Ending2ScenarioLayer::releaseGhost() {
    constexpr float kLiesLow = 4;  // seconds
    // The second control point is given from the end of the curve: an end of (-1.2, 2) with
    // tile(2) puts it at (0.8, 2) tiles from the start.
    const auto curve = [](float seconds, Vec2 leaving, Vec2 arrivingFrom, Vec2 end) {
        return act::bezierBy(seconds, leaving, end + arrivingFrom, end);
    };
    fadeInAfter(_ghost, kLiesLow, 5, 200);
    _ghost->runAction(alternate("event_ghost_%02d.png", 0.35f));
    _ghost->runAction(act::sequence({act::delay(kLiesLow), curve(15, tile(1), tile(2), tile(-1.2f, 2)),
                                     curve(11, tile(-2), tile(-1), tile(-0.6f, 2.9f))}));

    _ghostPrevPos = _ghost->getPosition();
    schedule("ghost", 0.1f, [this](float) { onGhostUpdate(); });
}

void Ep1Ending2ScenarioLayer::onGhostUpdate() {
    const float heading = Utils::getRotationByPoint(_ghost->getPosition(), _ghostPrevPos);
    _ghost->setRotation(360 - heading + 90);
    _ghostPrevPos = _ghost->getPosition();
}

void Ep1Ending2ScenarioLayer::swallowScreen() {
    constexpr float kPounce = 0.7f;  // seconds
    // Otherwise the flight would go on and the alternating frames would replace the one set below.
    _ghost->stopAllActions();
    _ghost->setOpacity(240);
    _ghost->setFrame("event_ghost_00.png");
    _ghost->runAction(act::sequence({act::scaleTo(0.4f, 5), act::scaleTo(0.3f, 60)}));
    // The three moves last 0.7 seconds, as the swelling does, and add up to zero, so the ghost
    // ends where it began.
    _ghost->runAction(act::sequence(
        {act::moveBy(0.2f, tile(-1, 1)), act::moveBy(0.3f, tile(2, -1.5f)), act::moveBy(0.2f, tile(-1, 0.5f))}));
    _ghost->runAction(act::rotateBy(kPounce, -180));

    _dimming->runAction(after(0.5f, act::fadeTo(0.2f, 255)));
    runAction(after(kPounce, act::call(onCreditEnded)));
    wait(kPounce + 0.65f);
}

void Ep1Ending2ScenarioLayer::onShowFadeoutEnded() {
    // True for exactly one clear; a replay takes the base class's way out.
    if (isFirstClear(QuestId::kEp1Last, StageId::kHiddenBoss)) {
        leaveForStory(ScenarioId::kEp2Opening);
    } else {
        CreditsScenarioLayer::onShowFadeoutEnded();
    }
}
