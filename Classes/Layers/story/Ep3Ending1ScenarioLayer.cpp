/*
 * Stages the final blow as a chain of timed steps in which ghost, sword and beaten boss share one
 * world sprite. All three are created up front, the ghost and the sword hidden, and the steps
 * reveal, move or tint them. Talks go on by tap, the other steps by a wait or at the end of an
 * action.
 */
#include "Classes/Layers/story/Ep3Ending1ScenarioLayer.h"

#include "Classes/Data/Ids.h"
#include "Classes/Managers/ZQVMainManager.h"

using namespace engine;

namespace {

constexpr char kFlash[] = "event_area_wh.png";

}  // namespace

bool Ep3Ending1ScenarioLayer::init() {
    if (!QuestBaseScenarioLayer::init(QuestId::kEp3HiddenBoss)) return false;
    setViewScreens(1);
    return true;
}

void Ep3Ending1ScenarioLayer::initObjects() {
    // All at one order, so that the sword, which comes last, is in front.
    Sprite* world = getMoveSprite();
    // Tagged as the boss although it is made here, so that getBossSprite() finds it for the tint
    // in step 6.
    world->addChild(pictureAt("event_enemy_20_after.png", tile(4), Anchor::kBottomLeft), kTagSword, kTagBoss);

    _dad = world->addChild(pictureAt("event_dad_ghost_keep_01.png", tile(0.5f, 0.1f), Anchor::kBottomLeft), kTagSword,
                           kTagDad);
    _dad->setVisible(false);
    _dad->runAction(alternate("event_dad_ghost_keep_%02d.png", 0.5f));
    const auto drift = [](float tiles) { return act::easeSineInOut(act::moveBy(1, tile(0, tiles))); };
    // Up and down cancel out every 2 seconds, so the floating does not shift him for good.
    _dad->runAction(act::repeatForever(act::sequence({drift(0.15f), drift(-0.15f)})));

    _sword = world->addChild(pictureAt("game_sword.png", tile(1, 0.8f)), kTagSword, kTagSword);
    _sword->setVisible(false);
}

void Ep3Ending1ScenarioLayer::runStep(int step) {
    switch (step) {
        case -1: walkTo(3.5f, 1.15f); break;
        case 0: talk("STR_SCN_EP3ED1", 1, 4); break;
        case 1:
            onDadAppeared();
            wait(1);
            break;
        case 2: talk("STR_SCN_EP3ED1", 5, 6); break;
        case 3: handOverSword(); break;
        case 4: talk({"STR_SCN_EP3ED1_07"}); break;
        case 5: strike(); break;
        case 6:
            talk({"STR_SCN_EP3ED1_08"});
            getBossSprite()->runAction(act::tintTo(1, {140, 140, 140}));
            break;
        default: showFadeout();
    }
}

void Ep3Ending1ScenarioLayer::onDadAppeared() {
    showRing({.frame = kFlash, .anchor = Anchor::kCenter, .scale = 1, .seconds = 0.2f}, footOf(_dad));
    fadeInAfter(_dad, 0, 0.2f);
}

// Sets fixed values, so it can be called again: strike() does so to start from the same pose.
void Ep3Ending1ScenarioLayer::holdSword() {
    PlayerSprite* hero = getPlayerSprite();
    hero->runKeep();
    hero->getHammerSprite()->setVisible(false);
    _sword->setVisible(true);
    _sword->setRotation(90);
    _sword->setPosition(hero->getPosition() + tile(-1.25f, 0.7f));
}

void Ep3Ending1ScenarioLayer::handOverSword() {
    // Comes first, because the flash is placed by the sword's bounding box, which depends on the
    // turn and position set here.
    holdSword();
    onSwordAppeared();
    _dad->runAction(act::sequence({act::moveBy(0.2f, {4, 0}), next()}));
}

void Ep3Ending1ScenarioLayer::onSwordAppeared() {
    constexpr Color kGhostlyBlue{140, 230, 255};
    const Vec2 tip = _sword->getBoundingBox().center() + Vec2{12, 0};
    showRing({.frame = kFlash, .anchor = Anchor::kCenter, .scale = 0.5f, .seconds = 0.1f, .color = kGhostlyBlue}, tip);
}

void Ep3Ending1ScenarioLayer::strike() {
    constexpr float kLunge = 0.2f;  // seconds
    holdSword();
    // The list type is spelled out because the pointers differ in type. Each node gets an action
    // of its own.
    for (Node* node : std::initializer_list<Node*>{getPlayerSprite(), _dad, _sword}) {
        node->runAction(act::moveBy(kLunge, {14, 0}));
    }
    _sword->runAction(after(kLunge / 2, act::call([this] { onSwordUpdated(); })));
    _sword->runAction(after(kLunge, act::call([this] { onSwordKilled(); })));
    // Adds up to 20 - 30 + 10 = 0, so the world returns to its height. It stays vertical because
    // updateView() sets the horizontal position anew on each update.
    const ActionPtr shake =
        act::sequence({act::moveBy(0.05f, {0, 20}), act::moveBy(0.07f, {0, -30}), act::moveBy(0.03f, {0, 10})});
    // The next step comes after 0.2 + 0.15 + 0.5 = 0.85 seconds.
    getMoveSprite()->runAction(act::sequence({act::delay(kLunge), shake, act::delay(0.5f), next()}));
}

void Ep3Ending1ScenarioLayer::onSwordUpdated() {
    _sword->setFrame("game_sword_kill.png");
}

void Ep3Ending1ScenarioLayer::onSwordKilled() {
    ZQVMainManager::getSoundManager()->playEff(kEffSwordKill);
}

void Ep3Ending1ScenarioLayer::onShowFadeoutEnded() {
    leaveForStory(ScenarioId::kEp3Ending2);
}
