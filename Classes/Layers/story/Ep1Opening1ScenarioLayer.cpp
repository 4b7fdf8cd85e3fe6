/*
 * Plays a walk-in, two talks and a parting between two figures who share the world with a hidden
 * hero. Each walk is chained so that the figure that finishes last, or a separate wait, calls the
 * next step. Skipping and the regular end both leave for the end of the prologue.
 */
#include "Classes/Layers/story/Ep1Opening1ScenarioLayer.h"

#include "Classes/Data/Ids.h"
#include "Classes/Parts/story/ChildSprite.h"
#include "Classes/Parts/story/DadSprite.h"

using namespace engine;

bool Ep1Opening1ScenarioLayer::init() {
    if (!ScenarioLayer::init()) return false;
    initFields();
    initObjects();
    _bgQuestId = kVillage;
    _viewOffsetX = kWideViewOffsetX;
    // Replaces the three screens set by the base init, so it has to come after it.
    setViewScreens(1.5f);
    // He waits in the wings, which keeps the camera still.
    getPlayerSprite()->setVisible(false);

    _child = getMoveSprite()->addChild(make<ChildSprite>(), kTagChild, kTagChild);
    _child->setPosition(tile(-5));
    _dad = getMoveSprite()->addChild(make<DadSprite>(), kTagDad, kTagDad);
    _dad->setPosition(tile(-2));
    addCard("event_telop_old.png");
    return true;
}

void Ep1Opening1ScenarioLayer::initFields() {
    createField(kVillage, kNearField);
}

void Ep1Opening1ScenarioLayer::initObjects() {
    addChild(ColorLayer::create({102, 25, 0}, 80), kTagSepia, kTagSepia);
    addTown();
}

void Ep1Opening1ScenarioLayer::runStep(int step) {
    switch (step) {
        case -1: holdCard(); break;
        case 0: walkInTogether(); break;
        case 1:
            onDadKeep();
            // The child arrives still walking, since its walk-in goes straight on to this step.
            onChildKeep();
            talk("STR_SCN_EP1OP", 1, 2);
            break;
        case 2: _child->runAction(act::sequence({stepAfterDad(), next()})); break;
        case 3: talk("STR_SCN_EP1OP", 3, 5); break;
        case 4: partWays(); break;
        default: showFadeout();
    }
}

void Ep1Opening1ScenarioLayer::walkInTogether() {
    _dad->runWalk();
    // Both cover nine tiles, he at 2 a second and the child at 1.6, so the child arrives 1.125
    // seconds later and is the one to call the next step.
    _dad->runAction(act::sequence({act::moveTo(4.5f, tile(7)), act::call([this] { onDadKeep(); })}));
    _child->runWalk();
    _child->runAction(act::sequence({act::moveTo(5.625f, tile(4)), next()}));
}

void Ep1Opening1ScenarioLayer::partWays() {
    _dad->runWalk();
    _dad->runAction(act::moveBy(2.5f, tile(5)));
    _child->runAction(after(0.8f, stepAfterDad()));
    // The fade-out starts after 2 seconds, while he still has half a second to walk, so he goes on
    // into the dark.
    wait(2);
}

ActionPtr Ep1Opening1ScenarioLayer::stepAfterDad() {
    return act::sequence(
        {act::call([this] { onChildWalk(); }), act::moveBy(0.3125f, tile(0.5f)), act::call([this] { onChildKeep(); })});
}

void Ep1Opening1ScenarioLayer::onDadKeep() {
    _dad->runKeep();
}

void Ep1Opening1ScenarioLayer::onChildWalk() {
    _child->runWalk();
}

void Ep1Opening1ScenarioLayer::onChildKeep() {
    _child->runKeep();
}

void Ep1Opening1ScenarioLayer::onShowFadeoutEnded() {
    leaveForStory(ScenarioId::kPrologueEnd);
}
