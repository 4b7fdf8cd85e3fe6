/*
 * Plays the base class's scene, then covers it with a growing flash and swaps the scenery behind
 * it. The last attack triggers the flash, which calls the next step itself once it has faded.
 */
#include "Classes/Layers/story/Ep3Ending2ScenarioLayer.h"

#include "Classes/Data/Ids.h"

using namespace engine;

bool Ep3Ending2ScenarioLayer::init() {
    if (!Ep1Ending1ScenarioLayer::init()) return false;
    _flash = addChild(pictureAt("event_ep3_flash.png", {218, 240}), kTagFlash, kTagFlash);
    _flash->setVisible(false);
    return true;
}

void Ep3Ending2ScenarioLayer::onFlashUpdate() {
    _flash->setScale(0);
    _flash->setOpacity(0);
    _flash->setVisible(true);
    // The flash hangs on the layer, not on the scaled world, so its scale has to include the
    // pixels per dot.
    const ActionPtr swell = act::spawn({act::scaleTo(2.5f, 4 * Utils::getPixelPerDot()), act::fadeTo(2.5f, 255)});
    _flash->runAction(act::sequence({act::delay(0.3f), swell, act::delay(0.5f), act::call([this] { onFlashTop(); })}));
}

void Ep3Ending2ScenarioLayer::onFlashTop() {
    // Swapped after 0.3 + 2.5 + 0.5 = 3.3 seconds, at full opacity, so the change itself is not
    // seen.
    showCountry(kLastKeepInGreen);
    _flash->runAction(act::sequence({act::fadeOut(2), act::call([this] { onFlashEnded(); })}));
}

void Ep3Ending2ScenarioLayer::onShowFadeoutEnded() {
    leaveForStory(ScenarioId::kEp3Ending3);
}
