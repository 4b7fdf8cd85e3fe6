/*
 * Runs the village openings of two later episodes on a shared stage. The constructor stores the
 * quest id, and the base init then calls the hooks that build the stage from it. Both scripts talk
 * at the town, walk on to the landmark and talk again, then mark the opening and return to the
 * hub.
 */
#include "Classes/Layers/story/HeadmanScenarioLayers.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/story/HeadmanSprite.h"

void HeadmanScenarioLayer::initFields() {
    // The base version would take the village's own id for the near field and the id after it for
    // the far one.
    createField(QuestId::kFirst, kNearField);
    createField(_firstQuestId, kFarField);
}

void HeadmanScenarioLayer::initObjects() {
    addTown();
    createNextQuestSprite(_firstQuestId);

    HeadmanSprite* headman = getMoveSprite()->addChild(engine::make<HeadmanSprite>(), kTagHeadman, kTagHeadman);
    headman->setAnchorPoint(Anchor::kBottomLeft);
    headman->setPosition(tile(5));
    headman->setFlipX(true);
    headman->runKeep();
}

bool Ep2Opening1ScenarioLayer::init() {
    if (!HeadmanScenarioLayer::init()) return false;
    addCard("event_telop_after.png");
    return true;
}

void Ep2Opening1ScenarioLayer::runStep(int step) {
    switch (step) {
        case -1: holdCard(); break;
        case 0: walkIn(); break;
        case 1: talk("STR_SCN_EP2OP", 1, 5); break;
        case 2: walkOn(); break;
        case 3: talk({"STR_SCN_EP2OP_06"}); break;
        default: showFadeout();
    }
}

// Both marks reach the disk when the hub, on entering, saves.
void Ep2Opening1ScenarioLayer::onShowFadeoutEnded() {
    // Skipping ends here too, so a skipped opening is marked as well.
    AppData::sharedInstance()->setIsEp2Opening(true);
    HeadmanScenarioLayer::onShowFadeoutEnded();
}

void Ep3Opening1ScenarioLayer::runStep(int step) {
    switch (step) {
        case -1: walkIn(); break;
        case 0: talk("STR_SCN_EP3OP", 1, 6); break;
        case 1: walkOn(); break;
        case 2: talk({"STR_SCN_EP3OP_07"}); break;
        default: showFadeout();
    }
}

void Ep3Opening1ScenarioLayer::onShowFadeoutEnded() {
    AppData::sharedInstance()->setIsEp3Opening(true);
    HeadmanScenarioLayer::onShowFadeoutEnded();
}
