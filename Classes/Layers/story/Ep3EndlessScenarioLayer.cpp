/*
 * Stages one short talk beside a boss and a tilted hammer, and leaves the rest to the base class.
 */
#include "Classes/Layers/story/Ep3EndlessScenarioLayer.h"

#include "Classes/Data/Ids.h"

bool Ep3EndlessScenarioLayer::init() {
    return QuestBaseScenarioLayer::init(QuestId::kPassage);
}

void Ep3EndlessScenarioLayer::initObjects() {
    // Moves the boss on from tile 5, where createBossSprite() puts him.
    createBossSprite(QuestId::kPassage)->setPosition(tile(7));
    // One order below the boss, so it is drawn behind him.
    engine::Sprite* hammer = getMoveSprite()->addChild(pictureAt("game_hammer_102.png", tile(8, 0.1f)), kTagBoss - 1);
    hammer->setFlipX(true);
    hammer->setRotation(-60);
}

void Ep3EndlessScenarioLayer::runStep(int step) {
    switch (step) {
        case -1: walkIn(); break;
        case 0: talk("STR_SCN_EP3INF", 1, 4); break;
        default: showFadeout();
    }
}
