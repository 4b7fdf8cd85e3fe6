// The hero's poses, and where his hammer is in each.

#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Parts/battle/PlayerSprite.h"
#include "Classes/Utils/Common.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

constexpr float kBeatTime = 0.5f;
constexpr float kStrideTime = 0.15f;
constexpr float kWalkAngle = 40;
constexpr Vec2 kLoweredHand{7, 1};
constexpr Vec2 kTurnedHand{9, 1};

}  // namespace

// Both numbers are padded to two digits: _wearId 3, pose walk and frame 1 give
// game_player_03_walk_01.png.
std::string PlayerSprite::frameName(std::string_view pose, int number) const {
    return format("game_player_%02d_%s_%02d.png", _wearId, pose, number);
}

ActionPtr PlayerSprite::animateFrames(std::string_view pose, std::initializer_list<int> numbers,
                                      float secondsEach) const {
    Animation* animation = Animation::create();
    for (const int number : numbers) animation->addFrame(frameName(pose, number));
    animation->setDelayPerFrame(secondsEach);
    return act::animate(animation);
}

// A hero who is no longer live keeps his state and pose: the callers start their animation on true
// alone.
bool PlayerSprite::standAs(State state) {
    if (!getIsLive()) return false;
    _state = state;
    setWalkEnable(false);
    return true;
}

void PlayerSprite::runKeep() {
    if (standAs(State::Idle)) animKeep();
}

void PlayerSprite::runReady() {
    if (standAs(State::Ready)) animReady();
}

void PlayerSprite::runBack() {
    if (standAs(State::Idle)) animBack();
}

// This pose and the one in runFeelDown bypass standAs, which would refuse once the live flag is
// off. Clearing that flag also keeps later calls of runKeep, runReady and runBack from replacing
// the pose.
void PlayerSprite::runGlad() {
    setIsLive(false);
    endCharge();
    animGlad();
}

void PlayerSprite::runFeelDown() {
    setIsLive(false);
    endCharge();
    animFeelDown();
}

void PlayerSprite::animKeep() {
    startTwoFramePose(&PlayerSprite::onAnimKeepUpdate, &PlayerSprite::onAnimKeepUpdate);
}

void PlayerSprite::animBack() {
    startTwoFramePose(&PlayerSprite::onAnimBackUpdate, &PlayerSprite::onAnimBackUpdate);
}

/// He catches his breath for a beat before he cheers.
void PlayerSprite::animGlad() {
    startTwoFramePose(&PlayerSprite::onAnimKeepUpdate, &PlayerSprite::onAnimGladUpdate);
}

void PlayerSprite::onAnimKeepUpdate() {
    showNextFrame("keep", kHand, kLoweredHand);
}

void PlayerSprite::onAnimBackUpdate() {
    showNextFrame("back", kTurnedHand, kTurnedHand);
}

void PlayerSprite::onAnimGladUpdate() {
    showNextFrame("pose", kLoweredHand, kHand);
}

// Shows the first beat at once and the following one every half second after. In animGlad that
// means frame 1 of keep, then frames 2 and 1 of pose in turn.
void PlayerSprite::startTwoFramePose(Beat first, Beat following) {
    animEnd();
    // From 0 the first beat's showNextFrame goes to frame 1, whatever frame the last pose stopped
    // at.
    _keepCnt = 0;
    const ActionPtr beat = act::call([this, following] { (this->*following)(); });
    runAction(act::repeatForever(act::sequence({act::delay(kBeatTime), beat})), kPoseAction);
    (this->*first)();
    restHammer(kRestAngle);
}

void PlayerSprite::showNextFrame(std::string_view pose, Vec2 firstHand, Vec2 secondHand) {
    _keepCnt = _keepCnt % 2 + 1;
    setFrame(frameName(pose, _keepCnt));
    _hammer->setPosition(_keepCnt == 1 ? firstHand : secondHand);
}

void PlayerSprite::animWalk() {
    animEnd();
    // Frame 1 comes between the two others, and a cycle takes 4 x 0.15 = 0.6 seconds.
    runAction(act::repeatForever(animateFrames("walk", {1, 2, 1, 3}, kStrideTime)), kPoseAction);
    restHammer(kWalkAngle);
    _hammer->setPosition(kHand);
}

void PlayerSprite::animFeelDown() {
    animEnd();
    setFrame(frameName("timeup"));
    dropHammer();
}

void PlayerSprite::animDie() {
    stopAllActions();
    setFrame(frameName("die"));
    dropHammer();
}

// The hammer's actions stop first, or a swing still under way would go on turning it away from the
// angle set here.
void PlayerSprite::restHammer(float angle) {
    _hammer->stopAllActions();
    _hammer->runReady();
    _hammer->setRotation(angle);
}

void PlayerSprite::dropHammer() {
    // The angle is read before runReady and set again after it, so the fall starts from where the
    // hammer was.
    restHammer(_hammer->getRotation());
    _hammer->runAction(act::spawn({act::moveTo(0.2f, {kHand.x, 0}), act::rotateTo(0.2f, 70)}));
}

void PlayerSprite::showMoney(int money) {
    showGain(format("%dG", money), {255, 255, 0}, 6, &PlayerSprite::onShowMoneyEnd);
}

void PlayerSprite::showExp(int exp) {
    showGain(format("%dEXP", exp), {0, 255, 255}, 2, &PlayerSprite::onShowExpEnd);
}

void PlayerSprite::showGain(const std::string& text, Color color, float belowTop, void (PlayerSprite::*onEnd)(Node*)) {
    // Grows with each label, so a newer gain draws over one still rising.
    static int lastOrder = 100;
    Label* label = addChild(Label::create(text, kFontStroke), ++lastOrder);
    label->setColor(color);
    label->setScale(ZQVMainManager::getGameManager()->getScale() * 0.25f);
    label->setAnchorPoint({0.5f, 0});
    // belowTop is 6 for money and 2 for experience, so the two shown together stand 4 apart.
    label->setPosition({getContentSize().width * getScaleX() / 2, getContentSize().height * getScaleY() - belowTop});
    label->runAction(act::sequence(
        {act::moveBy(0.2f, {0, 2}), act::callWithNode([this, onEnd](Node* node) { (this->*onEnd)(node); })}));
}
