#include "Classes/Layers/story/Ep1Ending1ScenarioLayer.h"

#include <algorithm>

#include "Classes/Data/Ids.h"
#include "Classes/Utils/Common.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

constexpr int kStrokes = 10;
constexpr int kStrokeThatDispelsAura = 2;

float randomUpTo(int max) {
    return static_cast<float>(Utils::getRandom(max));
}

}  // namespace

bool Ep1Ending1ScenarioLayer::init() {
    if (!CliffScenarioLayer::init()) return false;
    setViewScreens(1.5f);

    PlayerSprite* hero = getPlayerSprite();
    hero->setScale(hero->getScale() / 2);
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
        case -1: talk({_key}); break;
        case 0:
            schedule("attack", {.interval = 0.5f, .firstAfter = 1, .times = kStrokes},
                     [this](float) { onAttackUpdate(); });
            break;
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
    showCastle(std::max(_attackCnt * kRuin / kStrokes, kWhole));
    if (_attackCnt == kStrokeThatDispelsAura) _aura->runAction(act::fadeTo(0.4f, 0));

    constexpr Vec2 kRecoil{4, 0};
    _castle->setPosition(_castle->getPosition() + kRecoil);
    _castle->runAction(act::moveBy(0.1f, -kRecoil));

    showBlockPiece(tile(11, 1.5f), 1);
    showBlockPiece(tile(11.5f, 1.25f), 1);
}

void Ep1Ending1ScenarioLayer::showBlockPiece(Vec2 position, float rate) {
    const int count = std::clamp(static_cast<int>(rate * 5), 0, 4) + 1;
    for (int i = 0; i < count; ++i) throwPiece(position + Vec2{0, randomUpTo(8) - 4});
}

void Ep1Ending1ScenarioLayer::throwPiece(Vec2 from) {
    Sprite* piece =
        getMoveSprite()->addChild(pictureAt(format("game_obj_piece_%02d.png", Utils::getRandom(1, 3)), from));
    piece->setOpacity(204);
    piece->setScale(0.5f);

    // It flies back past the hero, bounces once half as high, and is gone.
    const float reach = Utils::pixelToDot(-32 - randomUpTo(48));
    const float height = Utils::pixelToDot(randomUpTo(32) + 4);
    const float seconds = (4 * height + 2 * from.y + 20 + randomUpTo(40)) * 0.01f;
    const float floor = Utils::tileToPixel(kPlateauTiles) + 0.5f;
    piece->runAction(
        act::sequence({act::jumpTo(seconds, {from.x + reach, floor}, height),
                       act::jumpTo(seconds / 2, {from.x + 1.5f * reach, floor}, height / 2), act::removeSelf()}));
    piece->runAction(after(1.1f * seconds, act::fadeTo(0.04f * seconds * randomUpTo(10), 0)));
    piece->runAction(act::repeatForever(act::rotateBy(1, -30 - randomUpTo(90))));
}

void Ep1Ending1ScenarioLayer::onShowFadeoutEnded() {
    leaveForStory(ScenarioId::kEp1Ending2);
}
