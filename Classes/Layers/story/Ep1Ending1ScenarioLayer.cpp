/*
 * Plays the fall of the castle as a chain: a timer starts each stroke and counts it, and the
 * attack notification that follows brings the damage, the shake and the rubble. The picture of the
 * castle is derived from the number of strokes begun. After the tenth, onLastAttack() moves the
 * story on, and a derived story can replace that step.
 */
#include "Classes/Layers/story/Ep1Ending1ScenarioLayer.h"

#include <algorithm>

#include "Classes/Data/Ids.h"
#include "Classes/Parts/battle/Pieces.h"
#include "Classes/Utils/Common.h"

using namespace engine;

namespace {

constexpr int kStrokes = 10;
constexpr int kStrokeThatDispelsAura = 2;
/// Of the hero and the rubble, seen from so far off.
constexpr float kDistantScale = 0.5f;

}  // namespace

bool Ep1Ending1ScenarioLayer::init() {
    if (!CliffScenarioLayer::init()) return false;
    setViewScreens(1.5f);

    PlayerSprite* hero = getPlayerSprite();
    hero->setScale(hero->getScale() * kDistantScale);
    hero->setPosition(tile(11, _heroTiles));
    // With nowhere to walk to, his swings do not carry him forward.
    hero->setWalkPositionX(hero->getPositionX());
    return true;
}

void Ep1Ending1ScenarioLayer::onEnter() {
    CliffScenarioLayer::onEnter();
    observe(kNotificationPlayerAttack, [this](Ref*) { onRunPlayerAttack(); });
}

void Ep1Ending1ScenarioLayer::runStep(int step) {
    switch (step) {
        case -1:
            getPlayerSprite()->runKeep();
            talk({_key});
            break;
        case 0:
            // The first stroke comes after 1 s and the tenth at 5.5 s. The step ends through
            // onLastAttack(), not by itself.
            schedule("attack", {.interval = 0.5f, .firstAfter = 1, .times = kStrokes},
                     [this](float) { onAttackUpdate(); });
            break;
        // The tenth stroke has only begun when this step starts, so the pause leaves time for its
        // shock wave before the fade.
        case 1: wait(1.5f); break;
        default: showFadeout();
    }
}

void Ep1Ending1ScenarioLayer::onAttackUpdate() {
    ++_attackCnt;
    getPlayerSprite()->runAttack();
    if (_attackCnt == kStrokes) onLastAttack();
}

void Ep1Ending1ScenarioLayer::onRunPlayerAttack() {
    // Integer division spreads ten strokes over five pictures: 1 gives 0, raised to kWhole, 5
    // gives 2, and 10 gives kRuin.
    showCastle(std::max(_attackCnt * kRuin / kStrokes, kWhole));
    if (_attackCnt == kStrokeThatDispelsAura) _aura->runAction(act::fadeTo(0.4f, 0));

    constexpr Vec2 kRecoil{4, 0};
    // Jumps 4 to the right and glides back by the same amount in 0.1 s, well within the 0.5 s
    // between strokes, so the castle does not drift.
    _castle->setPosition(_castle->getPosition() + kRecoil);
    _castle->runAction(act::moveBy(0.1f, -kRecoil));

    showBlockPiece(tile(11, 1.5f), 1);
    showBlockPiece(tile(11.5f, 1.25f), 1);
}

void Ep1Ending1ScenarioLayer::showBlockPiece(Vec2 position, float rate) {
    const float plateau = Utils::tileToPixel(kPlateauTiles);
    // The count is taken once, when the loop starts. Each piece removes itself from its parent
    // through the callback.
    for (int left = blockPieceCnt(rate); left > 0; --left) {
        throwBlockPiece(*getMoveSprite(), position, act::callWithNode(onShowBlockPieceEnded), plateau)
            ->setScale(kDistantScale);
    }
}

void Ep1Ending1ScenarioLayer::onShowFadeoutEnded() {
    leaveForStory(ScenarioId::kEp1Ending2);
}
