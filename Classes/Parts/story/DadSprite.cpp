/*
 * Draws the father as a body with his sword as a child behind it, so that the sword goes where he
 * goes and a pose only has to adjust it.
 */
#include "Classes/Parts/story/DadSprite.h"

#include "Classes/Parts/story/Staging.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

constexpr int kTagSword = 0;
constexpr int kOrderBehind = -1;

// The sword rises a dot with each breath.
constexpr Vec2 kSwordLow{8, 0};
constexpr Vec2 kSwordHigh{8, 1};

}  // namespace

bool DadSprite::init() {
    if (!initWithFrame("event_dad_walk_01.png")) return false;
    _sword = addChild(pictureAt("game_sword.png", kSwordLow), kOrderBehind, kTagSword);
    _sword->setRotation(30);
    return true;
}

void DadSprite::showKeep(int phase) {
    setFrame(format("event_dad_keep_%02d.png", phase));
    _sword->setPosition(phase == 1 ? kSwordHigh : kSwordLow);
}

void DadSprite::runWalk() {
    runWalkCycle("event_dad_walk_%02d.png");
    // The walk may cut in on phase 1, which leaves the sword raised.
    _sword->setPosition(kSwordLow);
}

void DadSprite::runDie() {
    stopPose();
    setFrame("event_dad_die_01.png");
    // The other poses don't show it again.
    _sword->setVisible(false);
}
