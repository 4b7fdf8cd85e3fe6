/*
 * Sets up the hero before the ruined castle, then runs a timed roll of credits over the slowly
 * moving picture. A derived story calls rollCredits(), follows the credits through
 * onCreditShown(), and gets its next step when the last turn comes.
 */
#include "Classes/Layers/story/CreditsScenarioLayer.h"

#include "Classes/Managers/ZQVMainManager.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

constexpr int kCreditCnt = 5;
constexpr float kSecondsPerCredit = 6;
constexpr std::uint8_t kDimmed = 90;

}  // namespace

bool CreditsScenarioLayer::init() {
    if (!CliffScenarioLayer::init()) return false;
    showCastle(kRuin);
    _aura->removeFromParent();
    // The sprite has left the scene, so the pointer is cleared; derived stories must not count on
    // an aura.
    _aura = nullptr;

    getPlayerSprite()->setPosition(tile(kLookout));
    getPlayerSprite()->runBack();
    // Behind the cliff, which hides its point.
    getMoveSprite()->addChild(pictureAt("game_sword.png", tile(6, 1.95f)), -1)->setRotation(170);

    _dimming = addChild(ColorLayer::create(kBlack, 0), kTagCover, kTagCover);
    _dimming->setVisible(false);
    _credit = addChild(Sprite::create(), kTagCard, kTagCard);
    _credit->setScale(Utils::getPixelPerDot());
    _credit->setPosition(Utils::getCenterPos());
    return true;
}

void CreditsScenarioLayer::rollCredits(float dimAfter, float firstCreditAfter) {
    // The planes sink by 5 a second for 30 seconds, which looks like a rising camera. The dimming
    // and the credit are left out and stay in place.
    for (Sprite* plane : {getMoveSprite(), _sky, _castleHolder}) plane->runAction(act::moveBy(30, {0, -150}));
    fadeInAfter(_dimming, dimAfter, 2, kDimmed);
    schedule("credit", {.interval = kSecondsPerCredit, .firstAfter = firstCreditAfter, .times = kCreditCnt},
             [this](float) { onCreditUpdate(); });
    ZQVMainManager::getSoundManager()->playBgm(kBgmMode);
}

void CreditsScenarioLayer::onCreditUpdate() {
    // Starts from -1, so the first turn is credit 0 with frame 01. If the first comes after 2 s,
    // the five turns fall at 2, 8, 14, 20 and 26 s.
    ++_creditIdx;
    _credit->setFrame(format("event_credit_%02d.png", _creditIdx + 1));
    fadeInAfter(_credit, 0, 0.5f);
    // Also called for the fifth turn, with index 4, before the credit is hidden and the next step
    // runs.
    onCreditShown(_creditIdx);
    if (_creditIdx + 1 < kCreditCnt) return;

    // The last turn belongs to the finale, with no lettering over it.
    _credit->setVisible(false);
    runNextAction();
}

void CreditsScenarioLayer::onCreditEnded() {
    stopBgm();
    ZQVMainManager::getSoundManager()->playEff(kEffScenarioEnd);
}
